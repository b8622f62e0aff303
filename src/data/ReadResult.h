#pragma once

#include <QString>

#include <optional>

// What a read gives: its value, or the message that says why it failed and names the file.
template <typename T>
struct ReadResult {
    std::optional<T> value;
    QString error;

    static ReadResult failure(const QString &message) { return {std::nullopt, message}; }
    explicit operator bool() const { return value.has_value(); }
};
