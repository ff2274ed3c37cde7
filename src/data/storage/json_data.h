#pragma once

#include <nlohmann/json_fwd.hpp>

namespace patience {

/// A JSON value that keeps the order of its members. JSON's null also stands for "no value".
/// Only declared here: include <nlohmann/json.hpp> to hold one.
using JsonData = nlohmann::ordered_json;

}  // namespace patience
