// Jelmo's operand syntax and the encoding of one general operand.
#include "jelmo_operandos.hpp"

#include "codificadores.hpp"
#include "diagnosticos.hpp"
#include "montagem.hpp"
#include "texto.hpp"
#include "valores.hpp"

namespace orvandel {

namespace {

constexpr int kR7 = 7;

// The texts below are read in any case, as written: the recognisers run once per operand in
// each pass, and an upper-cased copy of every operand each time would cost more than the checks.

// Rn
bool ehRegistrador(std::string_view s) {
    return s.size() == 2 && maiuscula(s[0]) == 'R' && s[1] >= '0' && s[1] <= '7';
}

// The number of the register "R0" to "R7" that ehRegistrador accepted.
int numeroDe(std::string_view registrador) {
    return registrador[1] - '0';
}

// (Rn)+
bool ehPosIncremento(std::string_view s) {
    return s.size() == 5 && s[0] == '(' && ehRegistrador(s.substr(1, 2)) && s.substr(3) == ")+";
}

// -(Rn)
bool ehPreDecremento(std::string_view s) {
    return s.size() == 5 && s.substr(0, 2) == "-(" && ehRegistrador(s.substr(2, 2)) && s[4] == ')';
}

// d(Rn), with at least one character of d
bool ehIndexado(std::string_view s) {
    return !s.starts_with('#') && s.size() >= 5 && s.ends_with(')') && s[s.size() - 4] == '(' &&
           ehRegistrador(s.substr(s.size() - 3, 2));
}

bool entreParenteses(std::string_view s) {
    return s.size() >= 2 && s.front() == '(' && s.back() == ')';
}

std::string_view semParenteses(std::string_view s) {
    return s.substr(1, s.size() - 2);
}

// The text inside the deferred forms' parentheses (modes 4 to 7), else the operand itself.
std::string_view formaDireta(std::string_view operando, int modo) {
    return modo >= 4 ? semParenteses(operando) : operando;
}

// The d of d(Rn) or (d(Rn)).
std::string_view deslocamentoEscrito(std::string_view operando, int modo) {
    const std::string_view s = formaDireta(operando, modo);
    return s.substr(0, s.size() - 4);
}

// d(Rn) (mode 3; 7 inside parentheses), the d of `s` read as a numeral where it is one.
FormaEscrita formaIndexada(std::string_view s, int modo) {
    using Tipo = FormaEscrita::Tipo;
    FormaEscrita forma{Tipo::Nome, static_cast<uint8_t>(modo),
                       static_cast<uint8_t>(numeroDe(s.substr(s.size() - 3, 2)))};
    const std::string_view deslocamento = s.substr(0, s.size() - 4);
    if (const Numeral numeral = leNumeral(deslocamento); numeral.ehNumero) {
        forma.tipo = numeral.cabe ? Tipo::Numeral : Tipo::NumeralGrande;
        forma.valor = numeral.cabe ? numeral.valor : 0;
        return forma;
    }
    // "S", "S+n" or "S-n" with an n that fits: converting it never reports (an unknown name
    // makes no report either).
    size_t operador = deslocamento.find('+');
    if (operador == std::string_view::npos) operador = deslocamento.find('-');
    forma.nomeSilencioso = operador == std::string_view::npos ||
                           numeralRepresentavel(deslocamento.substr(operador + 1));
    return forma;
}

// A symbolic displacement on R7 is relative to the program counter as it stands once this word
// has been fetched: after the source's word, or after the whole instruction.
int32_t valorDeslocamento(const LinhaJelmo& linha, const FormaRegistrador& forma, int registrador,
                          bool fonte) {
    if (forma.numeral || registrador != kR7) return forma.valor;
    const int32_t tamanho =
        fonte ? 4 : tamanhoJelmo(linha.m, linha.instrucao, linha.operandos, linha.numLinha);
    return subtrai32(forma.valor, soma32(linha.endereco, tamanho));
}

OperandoCodificado codificaRegistrador(const LinhaJelmo& linha, const FormaRegistrador& forma,
                                       bool fonte, int32_t enderecoPalavra) {
    if (forma.modo != 3 && forma.modo != 7) return {forma.modo, forma.registrador, false};
    armazenaPalavra(linha.m, valorDeslocamento(linha, forma, forma.registrador, fonte),
                    enderecoPalavra, linha.numLinha);
    return {forma.modo, forma.registrador, true};
}

// The word of an operand that is not a register form, and its mode on R7: an absolute address
// (5) or an immediate (1). A malformed operand still takes its word, FFFFh, so the length holds.
int32_t valorSobreR7(const LinhaJelmo& linha, std::string_view operando, int& modo) {
    Montador& m = linha.m;
    int32_t valor = -1;
    modo = 5;
    if (resolveSimbolo(m, operando, valor, linha.numLinha)) return valor;
    if (valorImediato(m, operando, valor, linha.numLinha)) {
        modo = 1;
        return valor;
    }
    if (ehConstante(operando)) return converteConstante(m, operando, linha.numLinha);
    linha.erro("Operando mal formado: " + trecho(operando));
    return -1;
}

OperandoCodificado codificaSobreR7(const LinhaJelmo& linha, std::string_view operando,
                                   int32_t enderecoPalavra) {
    int modo = 5;
    const int32_t valor = valorSobreR7(linha, operando, modo);
    armazenaPalavra(linha.m, valor, enderecoPalavra, linha.numLinha);
    return {modo, kR7, true};
}

} // namespace

FormaEscrita formaEscrita(std::string_view operando) {
    using Tipo = FormaEscrita::Tipo;
    const bool indireto = entreParenteses(operando);
    const std::string_view s = indireto ? semParenteses(operando) : operando;
    const int base = indireto ? 4 : 0; // the deferred modes are the direct ones plus 4
    const auto semDeslocamento = [base](int modo, std::string_view registrador) {
        return FormaEscrita{Tipo::SemDeslocamento, static_cast<uint8_t>(base + modo),
                            static_cast<uint8_t>(numeroDe(registrador))};
    };
    if (ehRegistrador(s)) return semDeslocamento(0, s);
    if (ehPosIncremento(s)) return semDeslocamento(1, s.substr(1, 2));
    if (ehPreDecremento(s)) return semDeslocamento(2, s.substr(2, 2));
    if (!ehIndexado(s)) return {};
    return formaIndexada(s, base + 3);
}

// A displacement is accepted when it is a numeral or a symbol reference that is defined now. A
// numeral too large abandons the run naming it in upper case.
std::optional<FormaRegistrador> decompoeOperando(Montador& m, std::string_view operando,
                                                 const FormaEscrita& forma, int32_t numLinha) {
    using Tipo = FormaEscrita::Tipo;
    if (forma.tipo == Tipo::Outra) return std::nullopt;
    if (forma.tipo == Tipo::SemDeslocamento)
        return FormaRegistrador{forma.registrador, forma.modo, {}};
    FormaRegistrador r{forma.registrador, forma.modo, deslocamentoEscrito(operando, forma.modo),
                       forma.valor, forma.tipo != Tipo::Nome};
    if (forma.tipo == Tipo::NumeralGrande)
        converteNumero(m, maiusculas(r.deslocamento), numLinha); // throws
    else if (forma.tipo == Tipo::Nome && !resolveSimbolo(m, r.deslocamento, r.valor, numLinha))
        return std::nullopt;
    return r;
}

std::optional<int> registradorNomeado(std::string_view texto) {
    if (!ehRegistrador(texto)) return std::nullopt;
    return texto[1] - '0';
}

// Only the forms without a displacement (modes 0, 1, 2, 4, 5, 6) go without a word.
PalavraExtra palavraExtraPelaForma(const FormaEscrita& forma) {
    using Tipo = FormaEscrita::Tipo;
    switch (forma.tipo) {
    case Tipo::SemDeslocamento:
        return PalavraExtra::Nenhuma;
    case Tipo::NumeralGrande:
        return PalavraExtra::Reportavel;
    case Tipo::Nome:
        return forma.nomeSilencioso ? PalavraExtra::Silenciosa : PalavraExtra::Reportavel;
    default:
        return PalavraExtra::Silenciosa;
    }
}

// An indexed form whose displacement may report is still decomposed, for those messages: both
// passes and every length report them again, as decompoeOperando does.
PalavraExtra palavraExtra(Montador& m, std::string_view operando, int32_t numLinha) {
    const FormaEscrita forma = formaEscrita(operando);
    const PalavraExtra palavra = palavraExtraPelaForma(forma);
    if (palavra == PalavraExtra::Reportavel) decompoeOperando(m, operando, forma, numLinha);
    return palavra;
}

OperandoCodificado codificaOperando(const LinhaJelmo& linha, size_t indice, bool fonte,
                                    int32_t enderecoPalavra) {
    const std::string_view operando = linha.operandos[indice];
    if (const std::optional<FormaRegistrador> forma =
            decompoeOperando(linha.m, operando, linha.forma(indice), linha.numLinha))
        return codificaRegistrador(linha, *forma, fonte, enderecoPalavra);
    return codificaSobreR7(linha, operando, enderecoPalavra);
}

} // namespace orvandel
