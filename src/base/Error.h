// The program's exception class: an error that leaves an event handler is shown by the
// application's general error display with this message.
#pragma once

#include <QString>

#include <stdexcept>

namespace base {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

}  // namespace base
