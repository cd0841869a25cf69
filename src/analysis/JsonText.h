// JSON documents as text, made once where a document leaves the program (the
// command line, the web module, the brain). Characters of names, notes and
// boards that are not UTF-8 are replaced, never fatal.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace fiverow {

// indent -1: on one line; otherwise that many spaces a level.
std::string JsonText(const nlohmann::json& doc, int indent = -1);
std::string JsonText(const nlohmann::ordered_json& doc, int indent = -1);

} // namespace fiverow
