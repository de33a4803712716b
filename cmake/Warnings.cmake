# paliwex_warnings: the warning set every target of the project builds with.
add_library(paliwex_warnings INTERFACE)
target_compile_options(paliwex_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    $<$<BOOL:${PALIWEX_WERROR}>:-Werror>)

# Number code is where silent narrowing hurts most; it builds with -Wconversion.
add_library(paliwex_strict_warnings INTERFACE)
target_link_libraries(paliwex_strict_warnings INTERFACE paliwex_warnings)
target_compile_options(paliwex_strict_warnings INTERFACE -Wconversion -Wsign-conversion)
