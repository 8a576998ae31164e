#pragma once
// Instance fields as one JSON object.
#include <string>
#include <string_view>

#include "platform/instance.h"

namespace tools {

// Appends `"name":value` pairs to a JSON object under construction.
class JsonSink : public platform::FieldSink {
public:
    void field(std::string_view name, double value) override;
    void field(std::string_view name, std::string_view value) override;
    void field(std::string_view name, std::span<const double> values) override;
    using platform::FieldSink::field;

    // The object, braces included.
    std::string object() const { return "{" + body_ + "}"; }

private:
    void key(std::string_view name);
    std::string body_;
};

std::string json_number(double v);
std::string json_string(std::string_view s);

}  // namespace tools
