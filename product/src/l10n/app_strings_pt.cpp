#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Portuguese texts of the port list screen.
constinit const AppStrings kAppStringsPt = {
    .locale = orvane::OrvaneLocale::pt,
    .loading = forRowsSystem("Perguntando ao Windows sobre as portas abertas…",
                             "Lendo as portas abertas deste computador…"),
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
    .ownerNotVisible = "Processo não visível para você",
    .ownerOutsideView = "Processo fora da visão deste sistema",
    .ownerNone = "Nenhum processo",
    .socketUser = "Soquete aberto por {user}",
    .details = "Detalhes…",
    .openFileLocation = "Abrir local do arquivo",
    .fileLocationNotOpened = "Não foi possível abrir o local do arquivo",
    .fileLocationNotOpenedHint =
        "Nenhum gerenciador de arquivos deste computador mostrou o arquivo. Copie o caminho para "
        "encontrá-lo você mesmo.",
    .detailsTitle = "Detalhes do processo",
    .fieldName = {"Nome", "Copiar nome"},
    .fieldPid = {"PID", "Copiar PID"},
    .fieldPath = {"Caminho", "Copiar caminho"},
    .fieldCommandLine = {"Linha de comando", "Copiar linha de comando"},
    .fieldUser = {"Usuário", "Copiar usuário"},
    .fieldSocketUser = {"Soquete aberto por", "Copiar usuário do soquete"},
    .fieldStarted = {"Hora de início", "Copiar hora de início"},
    .fieldParentPid = {"PID pai", "Copiar PID pai"},
    .fieldDescription = {"Descrição", "Copiar descrição"},
    .fieldCompany = {"Empresa", "Copiar empresa"},
    .fieldServices = {"Serviços", "Copiar serviços"},
    .fieldUnit = {"Unidade do systemd", "Copiar unidade do systemd"},
    .needsAdministrator = "requer direitos de administrador",
    .notVisibleToYou = "não visível para você",
    .outsideView = "em outro namespace de PID, como o de um contêiner",
    .unknownValue = "desconhecido",
    .portsHeading = "Portas deste processo",
    .copyPorts = "Copiar portas",
    .holdersHeading = "Outros processos que mantêm este socket",
    .ipv6Only = "somente IPv6",
    .ipv6AndIpv4 = "IPv6 e IPv4",
    .valueShortened = {.one = {"Encurtado: ", " caractere no total, copiado por inteiro"},
                       .other = {"Encurtado: ", " caracteres no total, copiados por inteiro"}},
    .dateTimePattern = "dd/MM/yyyy HH:mm:ss",
    .foundLineForms = {.one = {"", " conexão"}, .other = {"", " conexões"}},
    .sharedWith = {.one = {"Compartilhado com ", " outro processo"},
                   .other = {"Compartilhado com ", " outros processos"}},
    .moreItems = {.one = {"e mais ", ""}, .other = {"e mais ", ""}},
    .ending =
        {
            .entry = "Encerrar processo…",
            .title = "Encerrar este processo?",
            .titleMany = "Encerrar estes processos?",
            .titleNotEnded = "O processo não foi encerrado",
            .titleNotEndedMany = "Os processos não foram encerrados",
            .endProcess = "Encerrar processo",
            .cancel = "Cancelar",
            .waiting = "Aguardando {name} ({pid}) encerrar…",
            .alsoChildren = {.one = {"Encerrar também seu ", " processo filho"},
                             .other = {"Encerrar também seus ", " processos filhos"}},
            .alsoHolders = "Também serão encerrados, pois mantêm os mesmos sockets",
            .keepsPort = "{name} ({pid}) não pode ser encerrado e mantém a porta aberta.",
            .portsHeadingMany = "Portas destes processos",
            .childPortsHeading = {.one = {"Portas do seu ", " processo filho"},
                                  .other = {"Portas dos seus ", " processos filhos"}},
            .ended = "{name} ({pid}) foi encerrado",
            .childrenLeft = {.one = {". ", " processo filho continua em execução."},
                             .other = {". ", " processos filhos continuam em execução."}},
            .othersEnded = {.one = {". Também foi encerrado ", " outro processo"},
                            .other = {". Também foram encerrados ", " outros processos"}},
            .alreadyGone = "{name} ({pid}) já tinha terminado. Nada foi encerrado.",
            .replaced = "O PID {pid} agora pertence a outro programa. Nada foi encerrado.",
            .stillRunning = "{name} ({pid}) ainda está em execução.",
            .endNow = "Encerrar agora",
            .notAllowedUser = "{name} é executado como {user}. Só esse usuário ou um administrador "
                              "pode encerrá-lo, com este comando:",
            .copyCommand = "Copiar comando",
            .needsAdministrator =
                "O Velkin precisa de direitos de administrador para encerrar {name}",
            .restartAsAdministrator = "Reiniciar como administrador",
            .failed = "Não foi possível encerrar {name}: ",
            .close = "Fechar",
            .refusedNoProcess =
                "Este socket não tem um processo conhecido, então não há nada a encerrar.",
            .refusedOwnProcess =
                "O Velkin não encerra a si mesmo nem os programas sob os quais está rodando.",
            .refusedSystemProcess =
                "Este é um processo do próprio sistema, que o Velkin não encerra.",
            .refusedCriticalProcess =
                "O sistema não funciona sem este processo, então o Velkin não o encerra.",
            .refusedRelayedContainer =
                "A porta é encaminhada para um contêiner; encerrar o intermediário só "
                "interromperia esse encaminhamento. Parar o contêiner libera a porta.",
            .systemPortNote = "Esta porta pertence ao próprio Windows (HTTP.sys para servidores "
                              "web como IIS ou WinRM, SMB, …). Parar esse serviço libera a porta.",
        },
    .portCheck =
        {
            .checking = "Verificando a porta {port}…",
            .notUsed = "Nenhum programa usa a porta {port}.",
            .usedBy = "A porta {port} é usada por {name} ({pid}).",
            .usedByConnection = "É uma conexão: “Todas as conexões” a mostra.",
            .usedNotVisible = "A porta {port} é usada por um processo que não é visível para você; "
                              "o soquete dele foi aberto por {user}.",
            .usedNotVisibleNoUser =
                "A porta {port} é usada por um processo que não é visível para você.",
            .usedOutsideView = "A porta {port} é usada por um processo que roda fora da visão "
                               "deste sistema, em outro namespace de PID, como o de um contêiner; "
                               "o soquete dele foi aberto por {user}.",
            .usedOutsideViewNoUser =
                "A porta {port} é usada por um processo que roda fora da visão deste sistema, em "
                "outro namespace de PID, como o de um contêiner.",
            .usedWithoutProcess = "A porta {port} está presa a uma conexão já fechada que aguarda "
                                  "o fim do seu tempo. O sistema a libera em poucos minutos.",
            .heldWithoutProcess =
                "A porta {port} não está presa a nenhum programa: o próprio sistema a mantém (um "
                "serviço do kernel, como um sistema de arquivos de rede ou um túnel VPN), ou um "
                "programa está passando-a para outro.",
            .usedUnlisted = "A porta {port} está em uso, mas a lista ainda não mostra isso. "
                            "Atualize para ver o que a ocupa.",
            .usedByHttpSys =
                "A porta {port} é usada pelo Windows: o HTTP.sys atende nela os endereços abaixo.",
            .reservedRange =
                "O Windows guarda as portas {first}–{last} para si (um intervalo de portas "
                "excluído, muitas vezes reservado pelo Hyper-V, WSL ou Docker).",
            .reservedPort = "O Windows guarda a porta {first} para si (um intervalo de portas "
                            "excluído, muitas vezes reservado pelo Hyper-V, WSL ou Docker).",
            .administeredRange = "Um administrador excluiu as portas {first}–{last}, e o Windows "
                                 "as nega a todos os programas.",
            .administeredPort = "Um administrador excluiu a porta {first}, e o Windows a nega a "
                                "todos os programas.",
            .refused = "O sistema a nega aos programas e não diz por quê.",
            .needsRoot = "Só o root pode usá-la: neste sistema, as portas abaixo de {first} exigem "
                         "direitos de root.",
            .dynamicRange =
                {.one = {"Ela está no intervalo dinâmico {first}–{last} (",
                         " porta), do qual o sistema distribui portas por conta própria, então "
                         "qualquer programa pode pegá-la a qualquer momento."},
                 .other = {"Ela está no intervalo dinâmico {first}–{last} (",
                           " portas), do qual o sistema distribui portas por conta própria, então "
                           "qualquer programa pode pegá-la a qualquer momento."}},
            .keptFromAutomatic = "Ela fica fora da atribuição automática: nenhum programa a recebe "
                                 "por acaso, e um programa que a peça pode usá-la.",
            .freeToUse = "Qualquer programa pode usá-la.",
            .notTried = "Não foi possível testá-la: ",
            .appliesTo = "Vale para: ",
            .remediesHeading = "O que você pode fazer",
            .restartNat = "Como administrador, reinicie o serviço NAT. O Hyper-V, o WSL e o Docker "
                          "reservam então seus intervalos de novo, geralmente em outro lugar:",
            .reserveForProgram = "Para manter a porta para o seu programa, exclua-a você mesmo "
                                 "enquanto o serviço NAT estiver parado:",
            .removeExclusion = "Como administrador, remova a exclusão:",
            .lowerUnprivilegedStart =
                "Como root, permita que todos os programas usem as portas a partir de {first}:",
            .keepOutOfAutomatic = forRowsSystem("Como administrador, tire-a do intervalo dinâmico:",
                                                "Como root, exclua-a da atribuição automática:"),
            .showHiddenOwner = "Como root, veja qual processo a ocupa:",
            .httpSysServes = "O HTTP.sys, o servidor web embutido no Windows, atende na porta "
                             "{port} estes endereços:",
            .httpSysQueue = "{url}: fila de solicitações {queue}, atendida por {process}",
            .httpSysQueueNoProcess = "{url}: fila de solicitações {queue}, sem processo conectado",
            .httpSysReserved = "{url}: reservado para {user}",
            .httpSysAdministrator =
                "Só um administrador pode ver qual processo atende cada endereço.",
            .httpSysEnd = "Encerrar esse processo, ou parar o serviço dele, libera a porta.",
        },
    .table =
        {
            .layoutChoice = "Layout da lista",
            .cards = "Cartões",
            .table = "Tabela",
            .port = "Porta",
            .protocol = "Protocolo",
            .localAddress = "Endereço local",
            .remoteAddress = "Endereço remoto",
            .state = "Estado",
            .process = "Processo",
            .pid = "PID",
            .user = "Usuário",
            .portName = "Nome da porta",
            .sent = "Enviado",
            .received = "Recebido",
            .columnsMenu = "Colunas",
            .moveLeft = "Mover para a esquerda",
            .moveRight = "Mover para a direita",
            .resetColumns = "Redefinir colunas",
            .sortedBy = "Ordenado por {column}, {direction}",
            .thenBy = ", depois por {column}, {direction}",
            .ascending = "crescente",
            .descending = "decrescente",
            .defaultOrder = "Sockets em escuta primeiro, depois por porta",
            .keyNumber = "chave de ordenação {n}",
            .headerHint = "Espaço ou Enter ordena por esta coluna; com Shift, como chave "
                          "adicional; a tecla Menu mostra as colunas",
            .filter = "Filtrar",
            .loopback = "Endereços de loopback",
            .showHostNames = "Mostrar nomes de host",
            .remoteNamed = "{address} (diz se chamar {name})",
            .saveList = "Salvar lista…",
            .saveTitle = "Salvar a lista",
            .csvFiles = "CSV para planilhas",
            .jsonFiles = "JSON",
            .saved = {.one = {"", " linha salva em {file}"},
                      .other = {"", " linhas salvas em {file}"}},
            .saveFailed = "Não foi possível salvar a lista: {error}",
            .openInBrowser = "Abrir no navegador",
        },
    .relays =
        {
            .placeContainer = "Contêiner {container} ({runtime})",
            .placeNamespace = "Namespace de rede {namespace}",
            .placeNamespaceOfPid = "Namespace de rede do PID {pid}",
            .fieldContainer = {"Contêiner", "Copiar contêiner"},
            .fieldNamespace = {"Namespace de rede", "Copiar namespace de rede"},
            .fieldDistribution = {"Distribuição do WSL", "Copiar distribuição"},
            .glanceWsl = "Retransmissão para {name} ({pid}) no WSL ({distribution})",
            .glanceWslUnseen = "Retransmissão para um servidor no WSL",
            .glanceContainer = "Retransmissão para o contêiner {container}",
            .glanceContainerProcess = "Retransmissão para {name} ({pid}) no contêiner {container}",
            .glanceUnknown = "Retransmissão; não se sabe o que há por trás",
            .noteWsl = "{relay} apenas repassa esta porta a partir do WSL. Quem a ocupa é {name} "
                       "({pid}) na distribuição {distribution}, em {address}.",
            .noteWslUnseen = "{relay} apenas repassa esta porta a partir do WSL, onde um processo "
                             "que o WSL não nomeia escuta em {address}.",
            .noteWslNotAnswering = "{relay} apenas repassa esta porta a partir do WSL, e não foi "
                                   "possível perguntar ao WSL quem a ocupa: ",
            .noteWslNoListener = "{relay} apenas repassa esta porta a partir do WSL, mas nenhuma "
                                 "distribuição em execução escuta na porta {port} agora.",
            .noteDesktop = "{relay} apenas repassa esta porta ao contêiner {container} do Docker "
                           "Desktop, para a porta {port} dele.",
            .noteDesktopMissing =
                "{relay} repassa esta porta a um contêiner do Docker Desktop. Qual, não se sabe: o "
                "mecanismo do Docker não responde em \\\\.\\pipe\\docker_engine.",
            .noteDesktopRefused =
                "{relay} repassa esta porta a um contêiner do Docker Desktop. Qual, não se sabe: "
                "só membros do grupo docker-users podem consultar o mecanismo do Docker.",
            .noteDesktopNotAnswering =
                "{relay} repassa esta porta a um contêiner do Docker Desktop. Não foi possível "
                "perguntar ao mecanismo do Docker qual: ",
            .noteDesktopNoListener = "{relay} apenas repassa esta porta ao Docker Desktop, mas "
                                     "nenhum contêiner em execução publica a porta {port}.",
            .noteProxy = "{relay} apenas repassa esta porta a {name} ({pid}) no contêiner "
                         "{container}, em {address}.",
            .noteProxyUnseen = "{relay} apenas repassa esta porta ao contêiner {container}, em "
                               "{address}. O processo ali não está visível para você.",
            .noteProxyNoListener = "{relay} apenas repassa esta porta para {address}, onde nada "
                                   "que o Velkin consiga ver está escutando.",
            .endBreaksRelay =
                "Encerrá-lo interrompe o repasse e deixa em execução o servidor por trás dele.",
            .stopContainer = "Parar o contêiner libera a porta:",
        },
    .closing =
        {
            .entry = "Fechar conexão…",
            .title = "Fechar esta conexão?",
            .titleNotClosed = "A conexão não foi fechada",
            .localLabel = "Endereço local",
            .remoteLabel = "Endereço remoto",
            .processLabel = "Processo",
            .stateLabel = "Estado",
            .keepsRunning = "A conexão é redefinida na hora. O programa continua rodando e pode se "
                            "conectar de novo.",
            .closeConnection = "Fechar conexão",
            .closed = "Conexão {local} → {remote} fechada",
            .stillThere =
                "O sistema disse que fechou a conexão {local} → {remote}, mas ela ainda está lá.",
            .alreadyGone = "A conexão {local} → {remote} já tinha sido fechada. Nada foi fechado.",
            .needsNetAdmin = "Fechar uma conexão requer a capacidade CAP_NET_ADMIN, que o Velkin "
                             "não tem. Como root, feche-a com este comando:",
            .kernelWithoutDestroy =
                "O kernel deste sistema não consegue fechar conexões: ele foi compilado sem "
                "CONFIG_INET_DIAG_DESTROY. Encerrar o programa que mantém a conexão a fecha.",
            .needsAdministrator =
                "O Velkin precisa de direitos de administrador para fechar esta conexão.",
            .ipv6 = "O Windows não consegue fechar sozinho uma conexão IPv6. Encerrar o programa "
                    "que a mantém a fecha.",
            .failed = "Não foi possível fechar a conexão: ",
        },
    .administrator =
        {
            .showOwners = "Mostrar donos (administrador)…",
            .ownersShown = {.one = {"O dono de ",
                                    " socket oculto fica visível até o Velkin ser fechado."},
                            .other = {"Os donos de ",
                                      " sockets ocultos ficam visíveis até o Velkin ser fechado."}},
            .noOwnersFound = "A verificação como administrador não encontrou donos para os sockets "
                             "ocultos para você.",
            .endAsAdministrator = "Encerrar como administrador",
            .closeAsAdministrator = "Fechar como administrador",
            .asking = "Pedindo direitos de administrador…",
            .ownersTitle = "Donos ocultos para você",
            .noPolkit = "O Velkin não pode pedir direitos de administrador: o pkexec do polkit não "
                        "está instalado. Como root, execute este comando em vez disso:",
            .noAgent = "O Velkin não pode pedir direitos de administrador: nenhum agente de "
                       "autenticação do polkit está rodando nesta sessão. Como root, execute este "
                       "comando em vez disso:",
            .notAuthorized = "Os direitos de administrador não foram concedidos. Como root, "
                             "execute este comando em vez disso:",
            .cancelled = "A autenticação foi cancelada. Nada foi feito.",
            .helperFailed = "O assistente de administrador falhou: ",
        },
    .traffic =
        {
            .units = {"B", "KB", "MB", "GB", "TB"},
            .decimalSeparator = ",",
            .perSecond = "/s",
            .field = {"Tráfego", "Copiar tráfego"},
            .totals = "Enviado {sent} · Recebido {received}",
            .spoken = "enviado {sent}, recebido {received}",
            .atRate = "{size} a {rate}",
            .noConnections =
                "Nenhuma conexão TCP na lista: sockets em escuta e sockets UDP não contam bytes.",
            .udpNote = "Sockets UDP não são contados: o sistema não conta os bytes deles.",
            .needsAdministrator =
                "O Windows conta os bytes de cada conexão só para um administrador, e só a partir "
                "desse momento: “Reiniciar como administrador” os mostra.",
        },
};

}  // namespace velkin
