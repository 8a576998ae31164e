/*
 * Turns names and values into JSON text: each field overload calls key, which places the comma and
 * the name, then appends a value built by json_number or json_string.
 */
#include "tools/json_sink.h"

#include <cmath>
#include <cstdio>

#include "platform/ini.h"

namespace tools {

std::string json_number(double v) {
    // JSON has no NaN or infinity.
    if (!std::isfinite(v)) return "null";
    if (v == 0) return "0";  // no "-0"
    return platform::format_real(v);
}

std::string json_string(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Compared as unsigned: where char is signed, a UTF-8 byte such as 0xC3 is -61 and
                // would be escaped as a control character. Bytes from 0x80 up pass through
                // unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

void JsonSink::key(std::string_view name) {
    // An empty body_ means this is the first field, so a comma only ever stands between pairs.
    if (!body_.empty()) body_ += ',';
    body_ += json_string(name);
    body_ += ':';
}

void JsonSink::field(std::string_view name, double value) {
    key(name);
    body_ += json_number(value);
}

void JsonSink::field(std::string_view name, std::string_view value) {
    key(name);
    body_ += json_string(value);
}

void JsonSink::field(std::string_view name, std::span<const double> values) {
    key(name);
    body_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) body_ += ',';
        body_ += json_number(values[i]);
    }
    body_ += ']';
}

}  // namespace tools
