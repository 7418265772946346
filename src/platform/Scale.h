#pragma once

// How many device pixels show one game pixel. The game is pixel art: a
// fraction would blur it or make its squares uneven, so the answer is always
// a whole number, at least 1.

// The scale for a screen of this device pixel ratio (96 DPI is 1): the
// nearest whole number, halves rounded up, so that 125 % stays at 1 and 150 %
// goes to 2, as the desktop hosts have always done.
int WholeScale(double ratio);

// The largest scale not above WholeScale(ratio) at which a picture of
// width x height game pixels fits a room of roomWidth x roomHeight device
// pixels; 1 when even that does not fit, since a game pixel cannot be smaller.
int FittingScale(double ratio, int width, int height, double roomWidth, double roomHeight);
