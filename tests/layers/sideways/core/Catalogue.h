#pragma once
// Planted: the catalogue reaching sideways into a file format.
#include "core/OptionsFile.h"
