#pragma once

// The root of the toolkit's classes and the event type every handler has.

#include <functional>
#include <string>

namespace vcl {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // The class's own name without its namespace ("TForm1", "TEdit"): stored
    // layouts are found by it and reports print it.
    std::string ClassName() const;
};

// A handler of the program: takes the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// The name of a class as the program spells it, from its type information.
std::string ClassNameOf(const std::type_info& type);

} // namespace vcl
