#pragma once

// The page's side of the host (page/*.js): the few things C++ cannot do
// through emscripten's own APIs, such as making page elements. Windows are
// numbered by the host; every text is UTF-8.
extern "C" {
void drelot_page_title(const char* title);
// The program has made its windows: the page fits them to the screen.
void drelot_page_started();
// A window: the main window (dialogFrame null) binds the frame that the
// page was written with; a dialog's frame is made from its markup
// (FrameHtml). A window's client area is a canvas.
void drelot_window_new(int id, const char* dialogFrame);
void drelot_window_size(int id, int width, int height);
// Puts RGBA pixels, width * height * 4 bytes, on the canvas at (x, y).
void drelot_window_paint(int id, int x, int y, int width, int height, const unsigned char* rgba);
void drelot_window_show(int id, int shown);
void drelot_window_cursor(int id, int hand);
// A label of a form as text over its place on the picture (game pixels),
// for screen readers only; a link to `address` where that is not empty.
void drelot_window_text(int id, int index, const char* text, const char* address, int left, int top, int width,
                        int height);
void drelot_window_button(int id, int index, const char* caption, int left, int top, int width, int height,
                          int isDefault);
// The window whose picture is under a point of the page, or -1.
int drelot_window_at(int clientX, int clientY);
// A point of the page in device pixels from the corner of a window's
// picture, wherever it lies.
void drelot_window_point(int id, int clientX, int clientY, double* x, double* y);
void drelot_dialog_open(int id);
void drelot_dialog_close(int id);
// Binds the menu item written into the page under the bar (parent -1) or
// under another item; separators need nothing.
void drelot_menu_item(int windowId, int parent, int id, int checked);
void drelot_menu_check(int id, int checked);
void drelot_open_address(const char* address);
// What screen readers find over the main window's picture (page/aria.js).
// A new board: a grid named `label` of cols x rows cells, the first at
// (left, top) in game pixels, each `cell` pixels square, named by `names`,
// one a line, row by row.
void drelot_board_deal(int id, const char* label, int cols, int rows, int left, int top, int cell, const char* names);
void drelot_board_cell(int id, int col, int row, const char* name);
// The board's one stop of the Tab key, where the keys' cursor is; the
// focus follows it while it is on the board.
void drelot_board_cursor(int id, int col, int row);
// A part of the status panel as text, over its place; told to the live
// region too if it is to be and the text is another than before.
void drelot_status_place(int id, int part, int left, int top, int width, int height);
void drelot_status_text(int id, int part, const char* text, int told);
// A line for the live region, which says the lines of one event together.
void drelot_say(int id, const char* line);
// Calls drelot_description_flush once the page's event has been handled.
void drelot_description_later();
// The page that stands when the program has ended.
void drelot_ended();
}
