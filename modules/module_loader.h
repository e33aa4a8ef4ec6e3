#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>

namespace quorvel::modules {

// Parts that only some uses need are Qt plugins of their own, loaded at
// their first use from the folder of the core library, so that the start
// never loads the libraries they link. A module stays loaded once loaded.
//
// The module's object with the interface whose IID is given; nothing and
// "A part of Quorvel is missing: %1" in *error when it cannot be loaded.
QObject* loadModule(const char* module, const char* iid, QString* error);

template <typename Interface>
Interface* loadModule(QString* error)
{
    return qobject_cast<Interface*>(
        loadModule(Interface::kModule, qobject_interface_iid<Interface*>(), error));
}

// As above; raises std::runtime_error with the message.
template <typename Interface>
Interface& module()
{
    QString error;
    if (auto* loaded = loadModule<Interface>(&error)) return *loaded;
    throw std::runtime_error(error.toStdString());
}

}  // namespace quorvel::modules
