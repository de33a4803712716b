#include "vcl/MessageBox.h"

#include "vcl/Backend.h"
#include "vcl/BoxText.h"
#include "vcl/web/WebEventLoop.h"

namespace vcl::backend {

// A modal <dialog> drawn as the forms are; the page breaks its lines (at
// blanks, and within a run that has none), the toolkit shortens a long text.
int ShowMessageBox(const TMessageBoxRequest& request) {
    web::TWebEventLoop loop;
    paliwex_web_message_box(request.Caption.c_str(), ShortenedBoxText(request.Text).c_str(),
                            request.Icon == TMsgIcon::Error, &loop);
    loop.Exec();
    return idOk;
}

} // namespace vcl::backend
