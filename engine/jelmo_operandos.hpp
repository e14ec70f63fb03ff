// Jelmo's general operands: the written forms of the eight addressing modes, their recognisers,
// and the encoding of one operand into a mode, a register and an optional palavraExtra.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contexto.hpp"
#include "maquinas.hpp"

namespace orvandel {

struct Montador;

// An operand in one of the eight register forms, taken apart once for its encoding.
struct FormaRegistrador {
    int registrador;               // 0 to 7
    int modo;                      // 0 to 7
    std::string_view deslocamento; // the d of d(Rn) and (d(Rn)) as written; empty for the others
    int32_t valor = 0;             // the displacement's value
    bool numeral = false;          // whether the displacement is written as a numeral
};

// What an operand's text alone tells of its form, whatever the run defines: one of the register
// forms taken apart (mode, register, and how the displacement of d(Rn) and (d(Rn)) is written),
// or none of them. Worked out once per operand, with the line's length, by the thread ahead of
// pass 1 or by the pass for a line it splits itself; the encoder then only resolves symbols.
struct FormaEscrita {
    enum class Tipo : uint8_t {
        Outra,           // no register form: an address, an immediate, or malformed
        SemDeslocamento, // Rn, (Rn)+, -(Rn) and their deferred forms
        Numeral,         // d a numeral that fits, whose value is `valor`
        NumeralGrande,   // d a numeral too large: converting it abandons the run
        Nome,            // d anything else, read as a symbol reference
    };
    Tipo tipo = Tipo::Outra;
    uint8_t modo = 0;
    uint8_t registrador = 0;
    bool nomeSilencioso = false; // a Nome whose conversion reports nothing in any run
    int32_t valor = 0;
};
FormaEscrita formaEscrita(std::string_view operando);

// The forms of an instruction's general operands, in order: two at most.
using FormasJelmo = std::array<FormaEscrita, 2>;

// The operand as one of the register forms whose displacement, if any, is a numeral or a symbol
// reference defined now; nullopt for anything else. Reports only what resolveSimbolo reports.
// `forma` is formaEscrita's for the operand.
std::optional<FormaRegistrador> decompoeOperando(Montador& m, std::string_view operando,
                                                 const FormaEscrita& forma, int32_t numLinha);
// The number of a bare register name "R0" to "R7" (any case), as JSR, RTS and SOB write them.
std::optional<int> registradorNomeado(std::string_view texto);

// Whether the operand is followed by a palavraExtra: everything but the register forms without
// a displacement. Instruction lengths and the operand encoding both rest on this one rule.
// `Reportavel` marks a displacement whose conversion may report or abandon the run: the rule
// gives those messages each time it runs; the others it gives in no run, whatever the symbols.
enum class PalavraExtra { Nenhuma, Silenciosa, Reportavel };
PalavraExtra palavraExtra(Montador& m, std::string_view operando, int32_t numLinha);
// The same answer from the operand's form alone, without the messages: what a thread that
// shares nothing with the run can work out.
PalavraExtra palavraExtraPelaForma(const FormaEscrita& forma);

// The instruction line that an operand belongs to.
struct LinhaJelmo : ContextoLinha {
    const LinhaInstrucao& instrucao;
    int32_t endereco; // the instruction's first byte
    // The general operands' forms as the thread ahead found them; none where it did not.
    std::span<const FormaEscrita> formas = {};

    FormaEscrita forma(size_t operando) const {
        return operando < formas.size() ? formas[operando] : formaEscrita(operandos[operando]);
    }
};

struct OperandoCodificado {
    int modo;
    int registrador;
    bool temPalavraExtra;

    // The six bits of the operand in an instruction word: mode, then register.
    int32_t campo() const { return modo << 3 | registrador; }
};

// Encodes the line's general operand number `indice` and places its palavraExtra, if it has one,
// at `enderecoPalavra`. `fonte` marks the source operand of a two-operand instruction.
OperandoCodificado codificaOperando(const LinhaJelmo& linha, size_t indice, bool fonte,
                                    int32_t enderecoPalavra);

} // namespace orvandel
