// The picture reader: header check, run-length decoding and the plane writes into page 0.
#include "screen/pcx_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/display.h"

namespace {

constexpr int ReadBufferSize = 512;
constexpr int MaxPlanes = 4;
constexpr uint8_t HighestVersion = 5;
constexpr uint8_t HighestEncoding = 1;
// What the system reports for a file that holds less than was asked for.
constexpr int ShortReadError = 100;
// Room behind each line buffer for the decoding sweep, which writes a code's bytes ahead.
constexpr int LineSlack = 64;
// Most codes of a picture are short; their bytes take a single store.
constexpr unsigned ShortRun = 16;

std::array<std::unique_ptr<uint8_t[]>, MaxPlanes> LineBuffers;

// Slot 0 is unused: ReadPos counts from 1, and ReadPos = ReadLen means the block is used up.
std::array<uint8_t, ReadBufferSize + 1> ReadBuffer;
uint16_t ReadLen = ReadBufferSize;
uint16_t ReadPos = ReadBufferSize;
bool ReadAtEnd = false;
uint8_t RunCount = 0;
uint8_t RunValue = 0;

std::FILE* PcxFile = nullptr;
long PcxFileSize = 0;
long PcxFilePosition = 0;

int Planes(const PcxHeaderBytes& header) { return header[PcxPlanesAt]; }

uint16_t BytesPerLine(const PcxHeaderBytes& header) { return PcxWord(header, PcxBytesPerLineAt); }

// Only pictures that fit the four line buffers, fill a whole screen line per plane and stay
// within the page are decoded; anything else is refused like a bad header (docs/deviations.md).
bool FitsTheScreen(const PcxHeaderBytes& header) {
  return Planes(header) <= MaxPlanes && BytesPerLine(header) >= pc::BytesPerPlaneLine &&
         PcxLineCount(header) <= static_cast<uint32_t>(pc::ScreenHeight);
}

void OpenPcxFile(const std::string& path) {
  PcxFile = std::fopen(path.c_str(), "rb");
  if (PcxFile == nullptr) return;
  std::fseek(PcxFile, 0, SEEK_END);
  PcxFileSize = std::ftell(PcxFile);
  std::fseek(PcxFile, PcxHeaderSize, SEEK_SET);
  PcxFilePosition = PcxHeaderSize;
}

void ClosePcxFile() {
  if (PcxFile != nullptr) std::fclose(PcxFile);
  PcxFile = nullptr;
}

// Decodes the codes that lie whole in the read buffer straight into the line buffer, giving the
// bytes NextPcxByte would give one at a time: this is where the loader spends its time. A code's
// byte is laid down from where the code starts, into the slack behind the line if need be, so
// that no branch hangs on the picture's bytes. A run byte of 192 and the end of the block are
// left to NextPcxByte.
uint16_t SweepReadBuffer(uint8_t* __restrict buffer, uint16_t filled, uint16_t count) {
  unsigned position = ReadPos;
  unsigned at = filled;
  uint8_t value = RunValue;
  while (at < count && position + 2 <= ReadLen) {
    const uint8_t b = ReadBuffer[position + 1];
    if (b == PcxRunMarker) break;
    const unsigned run = (b & PcxRunMarker) == PcxRunMarker;
    const unsigned pick = 0u - run;  // all ones for a run, else zero
    const unsigned copies = ((b & PcxRunLengthMask) & pick) | (1u & ~pick);
    value = static_cast<uint8_t>((ReadBuffer[position + 2] & pick) | (b & ~pick));
    position += 1 + run;
    std::memset(buffer + at, value, ShortRun);
    if (copies > ShortRun) std::memset(buffer + at + ShortRun, value, LineSlack - ShortRun);
    at += copies;
  }
  ReadPos = static_cast<uint16_t>(position);
  RunValue = value;
  if (at > count) {
    RunCount = static_cast<uint8_t>(at - count);
    at = count;
  }
  return static_cast<uint16_t>(at);
}

// Fills one line buffer with the bytes NextPcxByte gives; the copies a run still owes from the
// line before are laid down at once.
void FillLineBuffer(uint8_t* buffer, uint16_t count) {
  uint16_t filled = 0;
  while (filled < count) {
    if (RunCount > 0) {
      const uint16_t owed = std::min<uint16_t>(RunCount, static_cast<uint16_t>(count - filled));
      std::memset(buffer + filled, RunValue, owed);
      RunCount = static_cast<uint8_t>(RunCount - owed);
      filled = static_cast<uint16_t>(filled + owed);
      continue;
    }
    filled = SweepReadBuffer(buffer, filled, count);
    if (filled < count && RunCount == 0) buffer[filled++] = NextPcxByte();
  }
}

}  // namespace

int ReadPcxHeader(PcxHeaderBytes& header, const std::string& path) {
  header.fill(0);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return errno != 0 ? errno : ENOENT;
  const size_t got = std::fread(header.data(), 1, header.size(), file);
  std::fclose(file);
  if (got != header.size()) return ShortReadError;
  if (header[PcxVersionAt] > HighestVersion || header[PcxEncodingAt] > HighestEncoding) return -1;
  if (!FitsTheScreen(header)) return -1;
  return 0;
}

void TakeLineBuffers(const PcxHeaderBytes& header) {
  for (int plane = 0; plane < Planes(header); ++plane) {
    LineBuffers[plane] =
        std::make_unique_for_overwrite<uint8_t[]>(BytesPerLine(header) + LineSlack);
  }
}

void FreeLineBuffers(const PcxHeaderBytes& header) {
  for (int plane = 0; plane < Planes(header); ++plane) LineBuffers[plane].reset();
}

void DecodePcxPicture(const PcxHeaderBytes& header, const std::string& path) {
  ReadLen = ReadBufferSize;
  ReadPos = ReadBufferSize;
  ReadAtEnd = false;
  RunCount = 0;
  OpenPcxFile(path);
  const int planes = Planes(header);
  const uint16_t bytesPerLine = BytesPerLine(header);
  const uint32_t lines = PcxLineCount(header);
  for (uint32_t line = 0; line < lines; ++line) {
    for (int plane = 0; plane < planes; ++plane) {
      FillLineBuffer(LineBuffers[plane].get(), bytesPerLine);
    }
    // Bytes beyond the first 80 of a padded line are decoded and dropped.
    for (int plane = 0; plane < planes; ++plane) {
      pc::WritePlaneLine(static_cast<int>(line), plane, LineBuffers[plane].get(),
                         pc::BytesPerPlaneLine);
    }
  }
  ClosePcxFile();
}

void ResetPcxReader() {
  ClosePcxFile();
  for (auto& buffer : LineBuffers) buffer.reset();
  ReadLen = ReadBufferSize;
  ReadPos = ReadBufferSize;
  ReadAtEnd = false;
  RunCount = 0;
  RunValue = 0;
  PcxFileSize = 0;
  PcxFilePosition = 0;
}

uint8_t NextPcxByte() {
  if (RunCount > 0) {
    --RunCount;
    return RunValue;
  }
  const uint8_t b = NextFileByte();
  if ((b & PcxRunMarker) == PcxRunMarker) {
    // A run byte of 192 owes 0 - 1 = 255 more copies in the byte, 256 in all; a kept quirk
    // (docs/deviations.md). The copies flow on into the following plane lines like any run.
    RunCount = static_cast<uint8_t>((b & PcxRunLengthMask) - 1);
    RunValue = NextFileByte();
    return RunValue;
  }
  RunCount = 0;
  RunValue = b;
  return b;
}

uint8_t NextFileByte() {
  if (ReadAtEnd) return 0;
  if (ReadPos == ReadLen) {
    RefillReadBuffer();
    if (ReadAtEnd) return 0;
  } else {
    ++ReadPos;
  }
  return ReadBuffer[ReadPos];
}

void RefillReadBuffer() {
  if (PcxFile == nullptr || PcxFilePosition >= PcxFileSize) {
    ReadAtEnd = true;
    return;
  }
  const size_t got = std::fread(&ReadBuffer[1], 1, ReadLen, PcxFile);
  // A read error would leave no valid byte to step over.
  if (got == 0) {
    ReadAtEnd = true;
    return;
  }
  PcxFilePosition += static_cast<long>(got);
  if (got < ReadLen) ReadLen = static_cast<uint16_t>(got);
  ReadPos = 1;
}
