// The symbol names a label may take; the table itself is the face's.
#pragma once

#include <string_view>

#include "orvandel/simbolos.hpp"

namespace orvandel {

inline bool ehLetraOuSublinhado(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// A letter or an underscore, then letters, digits and underscores.
bool simboloBemFormado(std::string_view nome);

class TabelaInstrucoes;

// What a label's text alone tells of it, whatever the run has defined so far: whether it is well
// formed and, if so, whether the machine reserves it and whether it is one of its mnemonics. The
// thread that splits lines ahead of pass 1 works it out there, off the pass's core.
struct FatosRotulo {
    bool bemFormado : 1 = false;
    bool reservado : 1 = false;
    bool mnemonico : 1 = false;
};
FatosRotulo fatosDoRotulo(std::string_view rotulo, Maquina maquina,
                          const TabelaInstrucoes& instrucoes);

} // namespace orvandel
