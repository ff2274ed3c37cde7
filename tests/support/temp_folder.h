#pragma once

#include "lab/temp_folder.h"
