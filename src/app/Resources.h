#pragma once

// The resources linked into the program: its forms' stored layouts and its
// icon, which the program block's application object builds from.

#include "vcl/Resources.h"

vcl::TProgramResources ProgramResources();
