#pragma once
#include "cli/BatchLine.h"
