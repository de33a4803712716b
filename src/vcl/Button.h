#pragma once

// A push button. A click, Space while it has the focus, or Enter anywhere on
// its form while it is the form's default button calls Click: OnClick, then
// its modal result, if any, goes to the form.

#include "vcl/WinControl.h"

namespace vcl {

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);

    bool Default() const noexcept { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const noexcept { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }
    int ModalResult() const noexcept { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }

    void Click() override;

    void SetProperty(std::string_view name, const TValue& value) override;

protected:
    TButton(TComponent* AOwner, std::unique_ptr<TButtonPeer> peer);

private:
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = 0;
};

} // namespace vcl
