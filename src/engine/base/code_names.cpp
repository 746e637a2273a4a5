#include "engine/base/code_names.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>

namespace Engine {
namespace {

/// A loaded file's image on disk, mapped for as long as its names are looked up.
class SymbolFile {
public:
    explicit SymbolFile(const char* path) {
        const int file = open(path, O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return;
        struct stat status{};
        if (fstat(file, &status) == 0 && size_t(status.st_size) >= sizeof(Elf64_Ehdr)) {
            void* mapped = mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
            if (mapped != MAP_FAILED) {
                m_Data = static_cast<const char*>(mapped);
                m_Size = size_t(status.st_size);
            }
        }
        close(file);
    }
    ~SymbolFile() {
        if (m_Data)
            munmap(const_cast<char*>(m_Data), m_Size);
    }
    SymbolFile(const SymbolFile&) = delete;
    SymbolFile& operator=(const SymbolFile&) = delete;

    /// Names the functions that hold each of `places`, counted as the file counts them, in one walk
    /// of its symbol table. A file that is no 64-bit ELF, or that has no table, names nothing.
    void Name(std::span<const uint64_t> places, std::span<std::string* const> names) const {
        const auto* header = At<Elf64_Ehdr>(0);
        if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 ||
            header->e_ident[EI_CLASS] != ELFCLASS64 || header->e_shentsize != sizeof(Elf64_Shdr))
            return;
        const auto* sections = At<Elf64_Shdr>(header->e_shoff, header->e_shnum);
        if (!sections)
            return;
        for (int i = 0; i < header->e_shnum; ++i) {
            const Elf64_Shdr& table = sections[i];
            if (table.sh_type != SHT_SYMTAB || table.sh_link >= header->e_shnum)
                continue;
            const Elf64_Shdr& strings = sections[table.sh_link];
            const auto* symbols = At<Elf64_Sym>(table.sh_offset, table.sh_size / sizeof(Elf64_Sym));
            if (!symbols || !At<char>(strings.sh_offset, strings.sh_size))
                return;
            for (size_t s = 0; s < table.sh_size / sizeof(Elf64_Sym); ++s) {
                const Elf64_Sym& symbol = symbols[s];
                if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_shndx == SHN_UNDEF ||
                    symbol.st_size == 0 || symbol.st_name >= strings.sh_size)
                    continue;
                for (size_t p = 0; p < places.size(); ++p) {
                    if (places[p] - symbol.st_value < symbol.st_size)
                        NameWithin(*names[p], strings, symbol.st_name);
                }
            }
            return;
        }
    }

private:
    template <class T>
    const T* At(uint64_t offset, uint64_t count = 1) const {
        if (!m_Data || offset > m_Size || count > (m_Size - offset) / sizeof(T))
            return nullptr;
        return reinterpret_cast<const T*>(m_Data + offset);
    }

    /// The name ends at its terminator or, in a damaged file, at the end of its table.
    void NameWithin(std::string& name, const Elf64_Shdr& strings, uint64_t start) const {
        const char* first = m_Data + strings.sh_offset + start;
        name.assign(first, strnlen(first, strings.sh_size - start));
    }

    const char* m_Data = nullptr;
    size_t m_Size = 0;
};

}

std::vector<std::string> CodeNamesOf(std::span<void* const> addresses) {
    std::vector<std::string> names(addresses.size());
    // What each loaded file still has to name: the places counted from its load address.
    std::map<const link_map*, std::pair<std::vector<uint64_t>, std::vector<std::string*>>> unnamed;
    for (size_t i = 0; i < addresses.size(); ++i) {
        Dl_info found{};
        link_map* file = nullptr;
        if (!dladdr1(addresses[i], &found, reinterpret_cast<void**>(&file), RTLD_DL_LINKMAP))
            continue;
        if (found.dli_sname) {
            names[i] = found.dli_sname;
        } else if (file) {
            auto& [places, slots] = unnamed[file];
            places.push_back(reinterpret_cast<uintptr_t>(addresses[i]) - file->l_addr);
            slots.push_back(&names[i]);
        }
    }
    for (const auto& [file, wanted] : unnamed) {
        // The program itself is the one loaded file without a name of its own.
        const SymbolFile symbols(file->l_name && *file->l_name ? file->l_name : "/proc/self/exe");
        symbols.Name(wanted.first, wanted.second);
    }
    return names;
}

}
