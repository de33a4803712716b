#pragma once

// A single-line edit. OnChange follows every change of its text, by the user
// or by the program, but never while its form is being built. A text the
// program sets shows from its first character, the caret before it: a line
// longer than the edit is read from its start, not from its tail. Entered from
// the keyboard it selects its whole text; read-only it still takes the
// focus and lets its text be selected and copied.

#include "vcl/WinControl.h"

namespace vcl {

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);

    std::string Text() const;
    void SetText(const std::string& text);
    bool ReadOnly() const noexcept { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // A paste of `text` by any of the platform's ways: its first line only,
    // up to its first line break, in place of the selection or at the caret.
    // A line break kept in a single line would show as nothing. A read-only
    // edit takes none.
    void PasteText(std::string_view text);

    // Called after each change of the text.
    virtual void Change();
    TNotifyEvent OnChange;
    // The peer's report of a change of its text: Change, unless the form is
    // being built.
    void TextChanged();

    bool WantsArrows() const noexcept override { return true; }
    void SetProperty(std::string_view name, const TValue& value) override;
    // The name assistive technology announces it by: an edit on a control
    // that names its controls (a group box) takes that control's caption;
    // empty for any other. Given to the peer once the form is built.
    std::string AccessibleName() const;
    void Loaded() override;

private:
    TEditPeer& EditPeer() const noexcept { return static_cast<TEditPeer&>(Peer()); }

    bool readOnly_ = false;
};

} // namespace vcl
