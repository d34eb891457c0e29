# The numbers of the pictures the game loads, for the generator and for the browser's page.
set(PICTURE_NUMBERS 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 21)
