// The program's main line: start-up, title, the start of a game, the turn loop and the end.
#pragma once

#include <string>

// Runs the whole program on the current host; pictureDir becomes ProgramDir. Returns the exit code.
int RunGame(const std::string& pictureDir);
