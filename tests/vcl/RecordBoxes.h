#pragma once

// Every message box the program opens, recorded and answered with OK, so a
// test reads each one's caption, text, icon and buttons. `seen`, if given,
// looks at each box as it opens.

#include "vcl/Application.h"
#include "vcl/MessageBox.h"

#include <functional>
#include <utility>
#include <vector>

inline void RecordBoxes(std::vector<vcl::TMessageBoxRequest>& boxes,
                        std::function<void(const vcl::TMessageBoxRequest&)> seen = {}) {
    vcl::Application->SetMessageBoxHook(
        [&boxes, seen = std::move(seen)](const vcl::TMessageBoxRequest& box) {
            if (seen) {
                seen(box);
            }
            boxes.push_back(box);
            return vcl::idOk;
        });
}
