/*
 * Finds a form class's layout by exact name, the first match winning, and builds it through that
 * resource's function; no match raises the not-found error.
 */
#include "vcl/Resources.h"

#include "rtl/Exception.h"

namespace vcl {

TFormLayout FindFormLayout(const TProgramResources& resources, std::string_view className) {
    for (const TFormResource& resource : resources.Forms) {
        if (resource.ClassName == className) {
            return resource.Layout();
        }
    }
    throw rtl::ResourceNotFoundError(className);
}

} // namespace vcl
