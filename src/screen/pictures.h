// Scene pictures: the one way a background reaches the screen, and the picture on it.
#pragma once

#include <cstdint>
#include <string>

// The picture on the screen; 0 for none.
extern uint8_t ShownPicture;
// The folder the picture files are read from.
extern std::string ProgramDir;
// How many pictures have been drawn onto the screen; each covers whatever stood there before.
extern unsigned PicturesDrawn;
// No picture on the screen, none drawn yet and no folder to read them from (power-on).
void ForgetPictures();

// Loads picture n onto the screen unless it is already shown and records it as ShownPicture;
// afterwards the pointer is hidden and confined to the toolbar row. False when n was shown already
// and nothing happened.
bool PutPictureOnScreen(uint8_t n);
