/*
 * Names the function at an address of this process through libdwfl, which learns the loaded
 * modules from the process's own memory map. The first Find begins the session, and all look-ups
 * share it under one mutex.
 */
#include "engine/desktop/elf_symbol_table.h"

#include <elfutils/libdwfl.h>
#include <unistd.h>

namespace patience {
namespace {

// Answering -1 says that no separate file was found, so libdwfl makes do with the module's own.
int NoDebugFiles(Dwfl_Module*, void**, const char*, Dwarf_Addr, const char*, const char*, GElf_Word,
                 char**) {
  return -1;
}

constexpr Dwfl_Callbacks kCallbacks{.find_elf = dwfl_linux_proc_find_elf,
                                    .find_debuginfo = NoDebugFiles};

}  // namespace

ElfSymbolTable::ElfSymbolTable() : m_dwfl(nullptr, dwfl_end) {}

ElfSymbolTable::~ElfSymbolTable() = default;

std::optional<SymbolTable::Symbol> ElfSymbolTable::Find(std::uintptr_t address) {
  const std::lock_guard lock(m_mutex);
  // Set even when dwfl_begin fails, so a failure is not tried again.
  if (!std::exchange(m_begun, true)) {
    m_dwfl.reset(dwfl_begin(&kCallbacks));
    Report();
  }
  if (!m_dwfl) return std::nullopt;
  Dwfl_Module* module = dwfl_addrmodule(m_dwfl.get(), address);
  if (!module) {
    Report();  // a library loaded since
    module = dwfl_addrmodule(m_dwfl.get(), address);
  }
  GElf_Off offset = 0;
  GElf_Sym symbol{};
  const char* name =
      module ? dwfl_module_addrinfo(module, address, &offset, &symbol, nullptr, nullptr, nullptr)
             : nullptr;
  if (!name) return std::nullopt;
  // The offset counts from the symbol's start: 0x1010 with offset 0x10 gives 0x1000.
  return Symbol{name, address - offset};
}

void ElfSymbolTable::Report() {
  if (!m_dwfl) return;
  dwfl_report_begin(m_dwfl.get());
  dwfl_linux_proc_report(m_dwfl.get(), getpid());
  dwfl_report_end(m_dwfl.get(), nullptr, nullptr);
}

}  // namespace patience
