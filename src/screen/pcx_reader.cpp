// The picture reader: opening the file, the header check, run-length decoding into page 0.
#include "screen/pcx_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "screen/pcx_decoding.h"
#include "screen/pcx_format.h"

namespace {

constexpr int MaxPlanes = 4;
constexpr uint8_t HighestVersion = 5;
constexpr uint8_t HighestEncoding = 1;
// What the system reports for a file that holds less than was asked for.
constexpr int ShortReadError = 100;
// The file is read in chunks this big; every picture of the game fits in one.
constexpr size_t ChunkSize = size_t{1} << 17;
// The fast decoder looks at this many bytes at once, and a code lays its bytes down this far
// ahead, into the room behind the line buffer if need be. Its stores of literals may read as
// far behind the window.
constexpr size_t Window = 64;
constexpr size_t LongestRun = 63;
// Most codes of a picture are short; their bytes take a single store.
constexpr size_t ShortRun = 16;

static_assert(std::endian::native == std::endian::little, "the fast decoder reads bytes as words");

// The open picture file, read once, a chunk at a time. Behind its last byte the buffer holds a
// window of zeros: bytes missing at the end of the file read as 0.
struct FileBytes {
  int Descriptor = -1;
  off_t Unread = 0;     // bytes of the file not read yet
  size_t Position = 0;  // the next byte to decode
  size_t End = 0;       // behind the last byte read
  bool AtEnd = false;   // the file has given all it holds
  std::array<uint8_t, ChunkSize + 2 * Window> Buffer;
};

FileBytes File;
// The lines decoded at once, each one plane line after the other, with a window of room behind.
std::vector<uint8_t> LineBuffer;
// The copies a run still owes to the following bytes, and their value.
uint8_t RunCount = 0;
uint8_t RunValue = 0;

int Planes(const PcxHeaderBytes& header) { return header[PcxPlanesAt]; }

uint16_t BytesPerLine(const PcxHeaderBytes& header) { return PcxWord(header, PcxBytesPerLineAt); }

// Only pictures that fit four planes, fill a whole screen line per plane and stay within the
// page are decoded; anything else is refused like a bad header (docs/deviations.md).
bool FitsTheScreen(const PcxHeaderBytes& header) {
  return Planes(header) <= MaxPlanes && BytesPerLine(header) >= pc::BytesPerPlaneLine &&
         PcxLineCount(header) <= static_cast<uint32_t>(pc::ScreenHeight);
}

// Keeps the bytes not decoded yet and reads on behind them.
void Refill() {
  const size_t kept = File.End - File.Position;
  std::memmove(File.Buffer.data(), File.Buffer.data() + File.Position, kept);
  File.Position = 0;
  File.End = kept;
  while (File.End < ChunkSize && File.Unread > 0) {
    const ssize_t got = ::read(File.Descriptor, File.Buffer.data() + File.End,
                               std::min<size_t>(ChunkSize - File.End, File.Unread));
    if (got < 0 && errno == EINTR) continue;
    // A read error ends the data like the end of the file.
    if (got <= 0) break;
    File.End += static_cast<size_t>(got);
    File.Unread -= got;
  }
  File.AtEnd = File.End < ChunkSize;
  if (File.AtEnd) std::fill_n(File.Buffer.data() + File.End, Window, 0);
}

// Opens without blocking and reads nothing but a regular file: a FIFO would wait for a writer
// for ever (docs/deviations.md).
int OpenPictureFile(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return errno != 0 ? errno : ENOENT;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return EINVAL;
  }
  File.Descriptor = descriptor;
  File.Unread = status.st_size;
  File.Position = 0;
  File.End = 0;
  Refill();
  return 0;
}

void ClosePictureFile() {
  ::close(File.Descriptor);
  File.Descriptor = -1;
}

uint8_t NextFileByte() {
  if (File.Position >= File.End) {
    if (File.AtEnd) return 0;
    Refill();
  }
  return File.Buffer[File.Position++];
}

// The careful decoder: the next byte of the picture's lines.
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
  RunValue = b;
  return b;
}

// Every code of the file has given its bytes; all that follows is 0.
bool DataUsedUp() { return File.AtEnd && File.Position >= File.End && RunCount == 0; }

// Bit i is set when byte i of the window has both top bits set.
uint64_t HighBytes(const uint8_t* bytes) {
  uint64_t high = 0;
#pragma GCC unroll 8
  for (unsigned word = 0; word < Window / 8; ++word) {
    uint64_t eight;
    std::memcpy(&eight, bytes + 8 * word, sizeof eight);
    const uint64_t tops = eight & eight << 1 & 0x8080808080808080ull;
    high |= ((tops >> 7) * 0x0102040810204080ull) >> 56 << (8 * word);
  }
  return high;
}

// The run bytes of a window that starts with a code. A byte without both top bits ends a code,
// so in a row of high bytes after it every other one starts a run and the one behind is its value.
uint64_t RunBytes(uint64_t high) {
  constexpr uint64_t even = 0x5555555555555555ull;
  const uint64_t rowStarts = high & ~(high << 1);
  // Adding the first bit of a row carries through the row and clears it.
  const uint64_t rowsFromEven = high & ~(high + (rowStarts & even));
  const uint64_t rowsFromOdd = high & ~(high + (rowStarts & ~even));
  return (rowsFromEven & even) | (rowsFromOdd & ~even);
}

// Lays a run's copies down from `at`: most runs are short and take one store.
void LayRun(uint8_t* at, uint8_t value, size_t copies) {
  const uint64_t eight = value * 0x0101010101010101ull;
  std::memcpy(at, &eight, sizeof eight);
  std::memcpy(at + 8, &eight, sizeof eight);
  if (copies > ShortRun) std::memset(at + ShortRun, value, LongestRun + 1 - ShortRun);
}

// Decodes the codes of one window straight into `out`, giving the bytes NextPcxByte would give,
// while no more than `limit` bytes are filled. With the run bytes known beforehand, a step takes a
// run and the literals behind it, each in one or two stores whatever its length, and no step waits
// on the one before it. Only codes of the file's data are taken; a run byte of 192 is left to
// NextPcxByte.
size_t SweepWindow(uint8_t* __restrict out, size_t filled, size_t limit) {
  const uint8_t* bytes = File.Buffer.data() + File.Position;
  uint64_t runs = RunBytes(HighBytes(bytes));
  // A code in the window's last byte waits for the next window, which holds its value.
  const size_t usable = File.AtEnd ? std::min(Window - 1, File.End - File.Position) : Window - 1;
  size_t at = 0;
  while (filled <= limit) {
    const size_t literalsEnd =
        std::min(runs != 0 ? static_cast<size_t>(std::countr_zero(runs)) : usable, usable);
    const size_t literals = literalsEnd - at;
    std::memcpy(out + filled, bytes + at, ShortRun);
    if (literals > ShortRun) std::memcpy(out + filled, bytes + at, literals);
    filled += literals;
    at = literalsEnd;
    if (at == usable || bytes[at] == PcxRunMarker) break;
    const size_t copies = bytes[at] & PcxRunLengthMask;
    LayRun(out + filled, bytes[at + 1], copies);
    filled += copies;
    at += 2;
    runs &= runs - 1;
    if (at >= usable) break;
  }
  File.Position += at;
  return filled;
}

// A window's steps give at most this many bytes: 63 literals and a run of 63.
constexpr size_t LongestStep = 2 * LongestRun;

// Fills `out` with `count` bytes of the picture's lines: in windows while much of it is left,
// the last bytes, the copies a run owes and a run byte of 192 one at a time. Gives back how many
// came from the file's data; the rest are 0.
size_t DecodeFast(uint8_t* out, size_t count) {
  size_t filled = 0;
  while (filled < count) {
    if (RunCount > 0) {
      const size_t owed = std::min<size_t>(RunCount, count - filled);
      std::memset(out + filled, RunValue, owed);
      RunCount = static_cast<uint8_t>(RunCount - owed);
      filled += owed;
    } else if (File.AtEnd && File.Position >= File.End) {
      std::memset(out + filled, 0, count - filled);
      return filled;
    } else if (!File.AtEnd && File.Position + Window > File.End) {
      Refill();
    } else if (count - filled <= LongestStep || File.Buffer[File.Position] == PcxRunMarker) {
      out[filled++] = NextPcxByte();
    } else {
      filled = SweepWindow(out, filled, count - LongestStep);
    }
  }
  return count;
}

void DecodeLineCarefully(uint8_t* line, size_t count) {
  for (size_t i = 0; i < count; ++i) line[i] = NextPcxByte();
}

// The fast way decodes as many lines at once as a screen's four planes hold.
constexpr size_t LinesAtOnceBytes = size_t{pc::ScreenHeight} * MaxPlanes * pc::BytesPerPlaneLine;

// Decodes the lines of an accepted picture into page 0 until its data is used up, and blanks
// the lines after that instead of decoding nothing into them (docs/deviations.md). Bytes beyond
// the first 80 of a padded plane line are decoded and dropped. Gives back how many lines took
// bytes from the file's data.
int DecodePicture(const PcxHeaderBytes& header, PcxDecoding decoding) {
  const int planes = Planes(header);
  const size_t bytesPerLine = BytesPerLine(header);
  const int lines = static_cast<int>(PcxLineCount(header));
  const size_t lineBytes = bytesPerLine * static_cast<size_t>(planes);
  const bool fast = decoding == PcxDecoding::Fast;
  const int linesAtOnce = fast && lineBytes > 0
                              ? static_cast<int>(std::max<size_t>(1, LinesAtOnceBytes / lineBytes))
                              : 1;
  LineBuffer.resize(static_cast<size_t>(linesAtOnce) * lineBytes + Window);
  RunCount = 0;
  RunValue = 0;
  int line = 0;
  int linesFromData = -1;  // known once the data runs out within the lines decoded at once
  while (line < lines && linesFromData < 0 && !DataUsedUp()) {
    const int count = std::min(linesAtOnce, lines - line);
    const size_t bytes = static_cast<size_t>(count) * lineBytes;
    if (fast) {
      const size_t fromData = DecodeFast(LineBuffer.data(), bytes);
      for (int i = 0; i < count; ++i) {
        pc::WritePlaneLines(line + i, LineBuffer.data() + i * lineBytes, bytesPerLine, planes);
      }
      if (fromData < bytes)
        linesFromData = line + static_cast<int>((fromData + lineBytes - 1) / lineBytes);
    } else {
      DecodeLineCarefully(LineBuffer.data(), bytes);
      for (int plane = 0; plane < planes; ++plane) {
        pc::WritePlaneLine(line, plane, LineBuffer.data() + plane * bytesPerLine,
                           pc::BytesPerPlaneLine);
      }
    }
    line += count;
  }
  static constexpr std::array<uint8_t, pc::BytesPerPlaneLine> black{};
  for (int blank = line; blank < lines; ++blank)
    pc::WritePlaneLines(blank, black.data(), 0, planes);
  return linesFromData >= 0 ? linesFromData : line;
}

}  // namespace

PcxLoad LoadPcxPicture(const std::string& path, PcxDecoding decoding) {
  const int opened = OpenPictureFile(path);
  if (opened != 0) return {opened, 0};
  // Closed however the load ends: nothing of one load is kept for the next.
  const struct Closing {
    ~Closing() { ClosePictureFile(); }
  } closing;
  PcxLoad load;
  PcxHeaderBytes header;
  if (File.End < header.size()) {
    load.Result = ShortReadError;
  } else {
    std::memcpy(header.data(), File.Buffer.data(), header.size());
    File.Position = header.size();
    if (header[PcxVersionAt] > HighestVersion || header[PcxEncodingAt] > HighestEncoding ||
        !FitsTheScreen(header)) {
      load.Result = -1;
    } else {
      load.LinesFromData = DecodePicture(header, decoding);
    }
  }
  return load;
}

int LoadPcxPicture(const std::string& path) {
  return LoadPcxPicture(path, PcxDecoding::Fast).Result;
}
