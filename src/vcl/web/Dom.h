#pragma once

// The page's functions the web backend calls (Dom.js): each element a peer
// made is known by number, and each event an element reports comes back
// through the functions Platform.cpp exports, with the peer's address.
//
// What the page does by itself: the windows' places (the main one centred,
// a modal one in a <dialog>, which makes the rest inert), line breaking in a
// box, the menu bar's access keys (Alt and the underlined letter), the zoom
// on a narrow screen. What it hands to the toolkit: every key a form may
// take (Enter, Escape, the arrows, Tab), clicks, text input and pastes, the
// pointer entering and leaving, a change of the browser's languages.

#include <cstdint>

namespace vcl::web {

// The kinds of element a peer shows its control with.
enum class TElementKind : int {
    Form,
    Edit,
    Button,
    BitBtn,
    RadioButton,
    GroupBox,
    Label,
    StaticText,
    Bevel,
    MenuBar,
};

// What an element reports to its peer (Dom.js, paliwex_web_event).
enum class TElementEvent : int {
    Click,
    Close,
    Input,
    MouseDown,
    MouseUp,
    MouseEnter,
    MouseLeave,
    MenuItem,        // at.X: the item's index
    SecondMouseDown, // the second press of a double click
};

class TWebPeer;

} // namespace vcl::web

extern "C" {

void paliwex_web_start();
int paliwex_web_create(int kind, vcl::web::TWebPeer* peer);
void paliwex_web_set_role(int id, int role);
void paliwex_web_destroy(int id);
void paliwex_web_set_parent(int id, int parent);
void paliwex_web_stack_under(int id, int sibling);
void paliwex_web_set_bounds(int id, int left, int top, int width, int height);
void paliwex_web_set_client_size(int id, int width, int height);
void paliwex_web_set_visible(int id, bool visible);
void paliwex_web_set_enabled(int id, bool enabled);
void paliwex_web_set_caption(int id, const char* text);
void paliwex_web_set_font(int id, const char* family, int size, int line, bool bold, bool italic,
                          bool underline, bool strikeOut, const char* color);
void paliwex_web_set_color(int id, const char* color);
void paliwex_web_set_cursor(int id, bool hand);
void paliwex_web_set_name(int id, const char* name);
void paliwex_web_set_accessible_name(int id, const char* name);
void paliwex_web_set_focusable(int id, bool focusable);
void paliwex_web_focus(int id, bool byKeyboard);
bool paliwex_web_focused(int id);
vcl::web::TWebPeer* paliwex_web_focused_peer(int id);
int paliwex_web_text_width(int id, const char* text);
int paliwex_web_text_height(int id);
char* paliwex_web_edit_text(int id);
bool paliwex_web_edit_set_text(int id, const char* text);
void paliwex_web_edit_show_from_start(int id);
void paliwex_web_edit_set_read_only(int id, bool readOnly);
bool paliwex_web_edit_replace_selection(int id, const char* text);
void paliwex_web_button_set_default(int id, bool isDefault);
int paliwex_web_button_set_glyph(int id, const char* const* xpm);
void paliwex_web_place_child(int id, int which, int left, int top);
void paliwex_web_radio_set_checked(int id, bool checked);
void paliwex_web_bevel_clear(int id);
void paliwex_web_bevel_line(int id, int x1, int y1, int x2, int y2, const char* color,
                            bool outline);
void paliwex_web_menu_set_items(int id, const char* const* texts, int count);
void paliwex_web_form_set_menu(int id, int menu);
void paliwex_web_form_set_frame(int id, bool dialog, bool closeBox);
void paliwex_web_form_set_main(int id);
void paliwex_web_form_begin_modal(int id);
void paliwex_web_form_end_modal(int id);
void paliwex_web_message_box(const char* caption, const char* text, bool icon, void* loop);
void paliwex_web_post(void* call);
void paliwex_web_loop_wait(void* loop);
void paliwex_web_loop_quit(void* loop);
const char* paliwex_web_decimal_separator();
void paliwex_web_open(const char* address);
// The file name of the module the page loaded, to be freed.
char* paliwex_web_module_name();

} // extern "C"
