#pragma once

#include <memory>
#include <mutex>

#include "engine/core/console.h"

struct Dwfl;

namespace patience {

/// The full symbol tables of the program and its libraries, as their files hold them. The dynamic
/// table alone knows only what is exported. Separate debugging files are never looked for, and so
/// never fetched. The files are read at the first look-up, and again for a library loaded since.
class ElfSymbolTable final : public SymbolTable {
 public:
  ElfSymbolTable();
  ~ElfSymbolTable() override;
  ElfSymbolTable(const ElfSymbolTable&) = delete;
  ElfSymbolTable& operator=(const ElfSymbolTable&) = delete;

  std::optional<Symbol> Find(std::uintptr_t address) override;

 private:
  void Report();

  std::unique_ptr<Dwfl, void (*)(Dwfl*)> m_dwfl;
  bool m_begun = false;
  std::mutex m_mutex;  // a trace may be taken on any thread
};

}  // namespace patience
