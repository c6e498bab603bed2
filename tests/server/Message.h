/*
 * Parses a reply once and lets Message objects point at places in it. The code and complaint are
 * read from the top, other members below a base path that grows as `list` steps into an array. A
 * failed read marks the test as failed but returns -1 or an empty string, so the test runs on.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

namespace server::test {

/// A reply or frame, or a part of one. Reading a member that is missing, or of another type than the game expects,
/// fails the test. Paths are JSON pointers below `detail`, without the first slash.
class Message {
public:
    // The flag makes text that isn't valid UTF-8 a parse error as well.
    explicit Message(const std::string& json) : _document(std::make_shared<rapidjson::Document>()) {
        EXPECT_FALSE(_document->Parse<rapidjson::kParseValidateEncodingFlag>(json.c_str()).HasParseError()) << json;
    }

    [[nodiscard]] int code() const { return _numberAt("/retCode"); }
    [[nodiscard]] std::string complaint() const { return _textAt("/retMessage"); }

    [[nodiscard]] int operator[](const std::string& path) const { return _numberAt(_base + path); }
    [[nodiscard]] std::string text(const std::string& path) const { return _textAt(_base + path); }
    [[nodiscard]] bool has(const std::string& path) const { return _find(_base + path) != nullptr; }
    [[nodiscard]] bool isTrue(const std::string& path) const { return has(path) && _find(_base + path)->IsTrue(); }

    [[nodiscard]] std::vector<Message> list(const std::string& path) const {
        std::vector<Message> elements;
        for (int index = 0; has(path + "/" + std::to_string(index)); ++index) {
            // Each element is a copy of this Message with a longer base, such as /detail/list/0/
            // for the first of "list". A missing list gives an empty vector and no failure.
            elements.emplace_back(*this)._base += path + "/" + std::to_string(index) + "/";
        }
        return elements;
    }

private:
    [[nodiscard]] const rapidjson::Value* _find(const std::string& pointer) const {
        return rapidjson::Pointer(pointer.c_str()).Get(*_document);
    }

    [[nodiscard]] int _numberAt(const std::string& pointer) const {
        const rapidjson::Value* value = _find(pointer);
        // Fractions and numbers beyond the range of int don't count as numbers here.
        const bool isNumber = value != nullptr && value->IsInt();
        EXPECT_TRUE(isNumber) << pointer;
        return isNumber ? value->GetInt() : -1;
    }

    [[nodiscard]] std::string _textAt(const std::string& pointer) const {
        const rapidjson::Value* value = _find(pointer);
        const bool isText = value != nullptr && value->IsString();
        EXPECT_TRUE(isText) << pointer;
        return isText ? value->GetString() : "";
    }

    // Shared by copies and elements, so an element outlives the Message it came from; loops over a
    // temporary's list need that.
    std::shared_ptr<rapidjson::Document> _document;
    std::string _base = "/detail/";
};

} // namespace server::test
