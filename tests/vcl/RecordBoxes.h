#pragma once

// Every message box the program opens, recorded and answered with OK, so a
// test reads each one's caption, text, icon and buttons.

#include "vcl/Application.h"
#include "vcl/MessageBox.h"

#include <vector>

inline void RecordBoxes(std::vector<vcl::TMessageBoxRequest>& boxes) {
    vcl::Application->SetMessageBoxHook([&boxes](const vcl::TMessageBoxRequest& box) {
        boxes.push_back(box);
        return vcl::idOk;
    });
}
