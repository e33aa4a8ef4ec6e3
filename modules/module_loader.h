#pragma once

#include "core/result.h"

#include <QObject>

namespace quorvel::modules {

// Parts that only some uses need are Qt plugins of their own, loaded at
// their first use from the folder of the core library, so that the start
// never loads the libraries they link. A module stays loaded once loaded.
//
// The module's object with the interface whose IID is given, or a missing
// part, with the system's reason naming the file.
Result<QObject*> loadModule(const char* module, const char* iid);

template <typename Interface>
Result<Interface*> loadModule()
{
    const auto loaded = loadModule(Interface::kModule, qobject_interface_iid<Interface*>());
    if (!loaded) return loaded.error();
    return qobject_cast<Interface*>(*loaded);
}

}  // namespace quorvel::modules
