#pragma once

// The page's side of the web test driver (Testing.js): the trusted input
// the runner gives (tests/web/run-in-chromium.mjs documents the exchange),
// and what the page shows of an element, read off the DOM.
//
// The C++ side waits in the backend's own nested loop (the one sleep that
// Asyncify knows of), which the page quits when the runner has answered or
// the time has come.

#include "vcl/Control.h"
#include "vcl/web/WebPeer.h"

#include <string>
#include <string_view>

extern "C" {

// Quits `loop` after `ms` milliseconds.
void paliwex_test_wake_after(void* loop, int ms);
// Sends the request (JSON) to the runner; quits `loop` once it is answered
// and the answer is kept for paliwex_test_answer.
void paliwex_test_send(void* loop, const char* request);
// The last answer, to be freed.
char* paliwex_test_answer();
// Runs the posted call (Platform.cpp's) after `ms` milliseconds.
void paliwex_test_later(void* call, int ms);
double paliwex_test_now();

// What the page shows; `id` is an element's number (Dom.h). An element
// found on the page comes back as its peer (nullptr for none). Texts are to
// be freed.
vcl::web::TWebPeer* paliwex_test_focused_peer();
// The peer of the window (a form's) that holds the focus.
vcl::web::TWebPeer* paliwex_test_active_window();
bool paliwex_test_box_shown();
// Whether a modal window other than the element's own shows over it.
bool paliwex_test_blocked(int id);
bool paliwex_test_visible(int id);
bool paliwex_test_enabled(int id);
// Writes left, top, width and height: a control's on its parent's client
// area, a window's on the page with its client area's size.
void paliwex_test_bounds(int id, int* bounds);
// The topmost control under the point of the window's client area.
vcl::web::TWebPeer* paliwex_test_control_at(int window, int x, int y);
// The page's point (viewport pixels) of the element's point, its centre when
// x is negative; a window's points are of its whole frame.
void paliwex_test_page_point(int id, int x, int y, int* point);
// Writes the element's whole box on the page: left, top, width, height.
void paliwex_test_page_box(int id, int* box);
char* paliwex_test_caption(int id);
char* paliwex_test_name(int id);
char* paliwex_test_accessible_name(int id);
int paliwex_test_text_color(int id);
// Writes its pixel size and styles (vcl/Graphics.h's TFontStyle bits); the
// family is returned.
char* paliwex_test_font(int id, int* sizeAndStyle);
bool paliwex_test_hand_cursor(int id);
int paliwex_test_selection(int id, int* start, int* end);
char* paliwex_test_edit_selected(int id);
// Writes dialog, title bar, close box.
void paliwex_test_frame(int id, int* frame);
// The menu bar's entries, one a line.
char* paliwex_test_menu_entries(int window);
// The window showing the menu bar.
vcl::web::TWebPeer* paliwex_test_window_of_bar(int bar);
// The centre of the bar's item, as a point of its window.
void paliwex_test_menu_item_centre(int bar, int index, int* point);
// The pixels of the last screenshot answered, and its size.
int paliwex_test_image_size(int* size);
void paliwex_test_image_pixels(unsigned* pixels);
void paliwex_test_native_click(int id);
void paliwex_test_close_window(int id);

} // extern "C"

namespace vcl::web::testing {

// The element that shows the control.
int ElementOf(const TControl& control);
// The control a peer shows, or nullptr.
TControl* ControlOf(const TWebPeer* peer);
// A text the page allocated.
std::string Take(char* text);
// Sends a request to the runner and sleeps until it answers; the answer.
std::string Drive(const std::string& request);
// Lets the browser run its own loop for `ms` milliseconds.
void Sleep(int ms);
// A JSON string of the text.
std::string Quoted(std::string_view text);

} // namespace vcl::web::testing
