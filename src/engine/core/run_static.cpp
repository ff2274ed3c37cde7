/*
 * Links each RunStatic into a list as it is constructed; ResetAll walks it, newest first.
 */
#include "engine/core/run_static.h"

namespace patience {
namespace {

// Constant-initialised, so that static constructors in other files can already link themselves
// here.
constinit RunStaticBase* g_first = nullptr;

}  // namespace

RunStaticBase::RunStaticBase() : m_next(std::exchange(g_first, this)) {}

void RunStaticBase::ResetAll() {
  for (RunStaticBase* item = g_first; item; item = item->m_next) item->Reset();
}

}  // namespace patience
