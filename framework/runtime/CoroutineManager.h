#pragma once

#include "framework/singleton/SingletonBehaviour.h"

namespace framework {

/// The host of routines that outlive scene loads (see `Coroutines::Extensions`).
class CoroutineManager : public SingletonBehaviour<CoroutineManager> {};

} // namespace framework
