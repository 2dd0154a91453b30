/*
 * Forwards each service accessor to the engine on every call, keeping no pointer of its own; the
 * bodies stand here because the header only forward-declares Engine.
 */
#include "engine/engine_user.h"

#include "engine/engine.h"

namespace curio {

// IdOf stores this same base pointer as the owner, so the match holds for any derived class.
// Messages is reached through the engine, which must therefore still be alive here.
EngineUser::~EngineUser() { messages().UnsubscribeOwner(this); }

Clock& EngineUser::clock() const { return engine_.clock(); }
Device& EngineUser::device() const { return engine_.device(); }
Documents& EngineUser::documents() const { return engine_.documents(); }
Messages& EngineUser::messages() const { return engine_.messages(); }
Misses& EngineUser::misses() const { return engine_.misses(); }
Network& EngineUser::network() const { return engine_.network(); }
Packets& EngineUser::packets() const { return engine_.packets(); }
Random& EngineUser::random() const { return engine_.random(); }
Random& EngineUser::decoration() const { return engine_.decoration(); }
Scene& EngineUser::scene() const { return engine_.scene(); }
Sound& EngineUser::sound() const { return engine_.sound(); }
Strings& EngineUser::strings() const { return engine_.strings(); }
TimeEvents& EngineUser::time_events() const { return engine_.time_events(); }
Trace& EngineUser::trace() const { return engine_.trace(); }

Value EngineUser::MessageSend(std::string_view message, const Value& params) const {
  return messages().Send(message, params);
}

}  // namespace curio
