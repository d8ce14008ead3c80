#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Portuguese texts of the port list screen.
constinit const AppStrings kAppStringsPt = {
    .locale = orvane::OrvaneLocale::pt,
    .loading = "Perguntando ao Windows sobre as portas abertas…",
    .failedTitle = "Não foi possível ler a lista de portas",
    .retry = "Tentar novamente",
    .noPortsTitle = "Nenhuma porta aberta",
    .noPortsSubtitle = "Ninguém está escutando agora — incomum, mas honesto.",
    .showAll = "Todas as conexões",
    .refresh = "Atualizar",
    .searchHint = "Pesquisar por porta, processo ou PID",
    .noMatches = "Nenhuma conexão corresponde à pesquisa",
    .copied = "Copiado",
    .live = "Ao vivo",
    .liveHint = "Atualizar a lista a cada segundo",
    .liveUpdateFailed = "Falha na atualização ao vivo: ",
    .copy = "Copiar",
    .rowActions = "Ações da linha",
    .rowAppeared = "nova",
    .rowDeparting = "fechada",
    .foundLineForms = {.one = {"", " conexão"}, .other = {"", " conexões"}},
};

}  // namespace velkin
