// The picture reader: loads a picture file of the game's kind into page 0.
#pragma once

#include <string>

// Reads the picture file at path and draws it into page 0. 0 when it was drawn; the system's
// error code when the file cannot be opened or is no regular file; 100 when it holds less than a
// header; -1 when it is not of the one kind the screen takes (then page 0 is left as it was).
// Nothing of one load is kept for the next, so the reader needs no reset at power-on.
int LoadPcxPicture(const std::string& path);
