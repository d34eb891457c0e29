// The picture reader: header check, run-length decoding and the plane writes into page 0.
#pragma once

#include <cstdint>
#include <string>

#include "screen/pcx_format.h"

// 0 when the header was read and the picture is of the one kind the screen takes; the system's
// error code when the file cannot be opened or holds less than a header; -1 otherwise.
int ReadPcxHeader(PcxHeaderBytes& header, const std::string& path);

// One line buffer of the header's bytes per line for each of its planes, for one load.
void TakeLineBuffers(const PcxHeaderBytes& header);
// Gives back the line buffers of the planes named in the header.
void FreeLineBuffers(const PcxHeaderBytes& header);

// Decodes the image data of an accepted file into page 0, line by line and plane by plane.
// Needs the line buffers; bytes missing at the end of the file read as 0.
void DecodePcxPicture(const PcxHeaderBytes& header, const std::string& path);

// Closes a file left open and gives back the line buffers and the decoder's state (power-on).
void ResetPcxReader();

// The run-length decoder over the buffered byte reader of the file being decoded.
uint8_t NextPcxByte();
uint8_t NextFileByte();
void RefillReadBuffer();
