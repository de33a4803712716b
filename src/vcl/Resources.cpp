#include "vcl/Resources.h"

#include "rtl/Exception.h"

namespace vcl {

TFormLayout FindFormLayout(std::string_view className) {
    for (const TFormResource& resource : ProgramResources()) {
        if (resource.ClassName == className) {
            return resource.Layout();
        }
    }
    throw rtl::ResourceNotFoundError(className);
}

} // namespace vcl
