/*
 * Dumps both document types with the same settings; valid non-ASCII characters stay as UTF-8
 * instead of becoming escapes.
 */
#include "analysis/JsonText.h"

#include <nlohmann/json.hpp>

namespace fiverow {

std::string JsonText(const nlohmann::json& doc, int indent) {
    return doc.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonText(const nlohmann::ordered_json& doc, int indent) {
    return doc.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace fiverow
