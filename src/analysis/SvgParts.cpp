/*
 * Rewrites text one byte at a time so that it can stand inside an SVG picture.
 */
#include "analysis/SvgParts.h"

namespace fiverow {

std::string SvgEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            if (static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127)
                out += c;
            else
                out += '?';
        }
    }
    return out;
}

} // namespace fiverow
