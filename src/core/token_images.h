// The heroes' token images, made once at start-up.
#pragma once

void MakeTokenImages();
