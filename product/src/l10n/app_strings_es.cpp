#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Spanish texts of the port list screen.
constinit const AppStrings kAppStringsEs = {
    .locale = orvane::OrvaneLocale::es,
    .loading = forRowsSystem("Preguntándole a Windows por los puertos abiertos…",
                             "Leyendo los puertos abiertos de este equipo…"),
    .failedTitle = "No se pudo leer la lista de puertos",
    .retry = "Reintentar",
    .noPortsTitle = "No hay puertos abiertos",
    .noPortsSubtitle = "Ahora mismo nadie está escuchando: inusual, pero sincero.",
    .showAll = "Todas las conexiones",
    .refresh = "Actualizar",
    .searchHint = "Buscar por puerto, proceso o PID",
    .noMatches = "Ninguna conexión coincide con la búsqueda",
    .copied = "Copiado",
    .live = "En vivo",
    .liveHint = "Actualizar la lista cada segundo",
    .liveUpdateFailed = "Falló la actualización en vivo: ",
    .copy = "Copiar",
    .rowActions = "Acciones de la fila",
    .rowAppeared = "nueva",
    .rowDeparting = "cerrada",
    .ownerNotVisible = "Proceso no visible para usted",
    .ownerOutsideView = "Proceso fuera de la vista de este sistema",
    .ownerNone = "Sin proceso",
    .socketUser = "Socket abierto por {user}",
    .details = "Detalles…",
    .openFileLocation = "Abrir ubicación del archivo",
    .fileLocationNotOpened = "No se pudo abrir la ubicación del archivo",
    .fileLocationNotOpenedHint =
        "Ningún administrador de archivos de este equipo mostró el archivo. Copia su ruta para "
        "encontrarlo tú mismo.",
    .detailsTitle = "Detalles del proceso",
    .fieldName = {"Nombre", "Copiar nombre"},
    .fieldPid = {"PID", "Copiar PID"},
    .fieldPath = {"Ruta", "Copiar ruta"},
    .fieldCommandLine = {"Línea de comandos", "Copiar línea de comandos"},
    .fieldUser = {"Usuario", "Copiar usuario"},
    .fieldSocketUser = {"Socket abierto por", "Copiar usuario del socket"},
    .fieldStarted = {"Hora de inicio", "Copiar hora de inicio"},
    .fieldParentPid = {"PID del proceso padre", "Copiar PID del proceso padre"},
    .fieldDescription = {"Descripción", "Copiar descripción"},
    .fieldCompany = {"Empresa", "Copiar empresa"},
    .fieldServices = {"Servicios", "Copiar servicios"},
    .fieldUnit = {"Unidad de systemd", "Copiar unidad de systemd"},
    .needsAdministrator = "requiere permisos de administrador",
    .notVisibleToYou = "no visible para usted",
    .outsideView = "en otro espacio de nombres PID, como el de un contenedor",
    .unknownValue = "desconocido",
    .portsHeading = "Puertos de este proceso",
    .copyPorts = "Copiar puertos",
    .holdersHeading = "Otros procesos que tienen este socket",
    .ipv6Only = "solo IPv6",
    .ipv6AndIpv4 = "IPv6 e IPv4",
    .valueShortened = {.one = {"Acortado: ", " carácter en total, se copia completo"},
                       .other = {"Acortado: ", " caracteres en total, se copia completo"}},
    .dateTimePattern = "d/M/yyyy, H:mm:ss",
    .foundLineForms = {.one = {"", " conexión"}, .other = {"", " conexiones"}},
    .sharedWith = {.one = {"Compartido con ", " proceso más"},
                   .other = {"Compartido con ", " procesos más"}},
    .moreItems = {.one = {"y ", " más"}, .other = {"y ", " más"}},
    .ending =
        {
            .entry = "Finalizar proceso…",
            .title = "¿Finalizar este proceso?",
            .titleMany = "¿Finalizar estos procesos?",
            .titleNotEnded = "El proceso no se finalizó",
            .titleNotEndedMany = "Los procesos no se finalizaron",
            .endProcess = "Finalizar proceso",
            .cancel = "Cancelar",
            .waiting = "Esperando a que {name} ({pid}) finalice…",
            .alsoChildren = {.one = {"Finalizar también su ", " proceso hijo"},
                             .other = {"Finalizar también sus ", " procesos hijos"}},
            .alsoHolders = "También se finalizarán, porque tienen los mismos sockets",
            .keepsPort = "{name} ({pid}) no se puede finalizar y mantiene el puerto abierto.",
            .portsHeadingMany = "Puertos de estos procesos",
            .childPortsHeading = {.one = {"Puertos de su ", " proceso hijo"},
                                  .other = {"Puertos de sus ", " procesos hijos"}},
            .ended = "Se finalizó {name} ({pid})",
            .childrenLeft = {.one = {". ", " proceso hijo sigue en ejecución."},
                             .other = {". ", " procesos hijos siguen en ejecución."}},
            .othersEnded = {.one = {". También se finalizó ", " proceso más"},
                            .other = {". También se finalizaron ", " procesos más"}},
            .alreadyGone = "{name} ({pid}) ya había terminado. No se finalizó nada.",
            .replaced = "El PID {pid} ahora pertenece a otro programa. No se finalizó nada.",
            .stillRunning = "{name} ({pid}) sigue en ejecución.",
            .endNow = "Finalizar ya",
            .notAllowedUser = "{name} se ejecuta como {user}. Solo ese usuario o un administrador "
                              "puede finalizarlo, con este comando:",
            .copyCommand = "Copiar comando",
            .needsAdministrator = "Velkin necesita permisos de administrador para finalizar {name}",
            .restartAsAdministrator = "Reiniciar como administrador",
            .failed = "No se pudo finalizar {name}: ",
            .close = "Cerrar",
            .refusedNoProcess =
                "Este socket no tiene ningún proceso conocido, así que no hay nada que finalizar.",
            .refusedOwnProcess =
                "Velkin no se finaliza a sí mismo ni a los programas desde los que se ejecuta.",
            .refusedSystemProcess = "Es un proceso del propio sistema, que Velkin no finaliza.",
            .refusedCriticalProcess =
                "El sistema no puede funcionar sin este proceso, así que Velkin no lo finaliza.",
            .refusedRelayedContainer =
                "El puerto se reenvía a un contenedor; finalizar el intermediario solo rompería "
                "ese reenvío. Detener el contenedor libera el puerto.",
            .systemPortNote =
                "Este puerto pertenece al propio Windows (HTTP.sys para servidores web como IIS o "
                "WinRM, SMB, …). Al detener ese servicio, el puerto queda libre.",
        },
    .portCheck =
        {
            .checking = "Comprobando el puerto {port}…",
            .notUsed = "Ningún programa usa el puerto {port}.",
            .usedBy = "El puerto {port} lo usa {name} ({pid}).",
            .usedByConnection = "Es una conexión: aparece con «Todas las conexiones».",
            .usedNotVisible = "El puerto {port} lo usa un proceso que no es visible para usted; su "
                              "socket lo abrió {user}.",
            .usedNotVisibleNoUser =
                "El puerto {port} lo usa un proceso que no es visible para usted.",
            .usedOutsideView = "El puerto {port} lo usa un proceso que se ejecuta fuera de la "
                               "vista de este sistema, en otro espacio de nombres PID, como el de "
                               "un contenedor; su socket lo abrió {user}.",
            .usedOutsideViewNoUser =
                "El puerto {port} lo usa un proceso que se ejecuta fuera de la vista de este "
                "sistema, en otro espacio de nombres PID, como el de un contenedor.",
            .usedWithoutProcess =
                "El puerto {port} lo retiene una conexión ya cerrada que está agotando su tiempo "
                "de espera. El sistema lo liberará en unos minutos.",
            .heldWithoutProcess =
                "El puerto {port} no lo retiene ningún programa: lo retiene el propio sistema (un "
                "servicio del núcleo, como un sistema de archivos de red o un túnel VPN), o un "
                "programa se lo está pasando a otro.",
            .usedUnlisted = "El puerto {port} está en uso, pero la lista aún no lo muestra. "
                            "Actualícela para ver qué lo ocupa.",
            .usedByHttpSys =
                "El puerto {port} lo usa Windows: HTTP.sys atiende en él las direcciones de abajo.",
            .reservedRange = "Windows se reserva los puertos {first}–{last} (un intervalo de "
                             "puertos excluido, que suelen reservar Hyper-V, WSL o Docker).",
            .reservedPort = "Windows se reserva el puerto {first} (un intervalo de puertos "
                            "excluido, que suelen reservar Hyper-V, WSL o Docker).",
            .administeredRange = "Un administrador excluyó los puertos {first}–{last}, y Windows "
                                 "se los niega a todos los programas.",
            .administeredPort = "Un administrador excluyó el puerto {first}, y Windows se lo niega "
                                "a todos los programas.",
            .refused = "El sistema se lo niega a los programas y no dice por qué.",
            .needsRoot = "Solo root puede usarlo: en este sistema, los puertos por debajo de "
                         "{first} requieren permisos de root.",
            .dynamicRange =
                {.one = {"Está en el intervalo dinámico {first}–{last} (",
                         " puerto), del que el sistema reparte puertos por su cuenta, así que "
                         "cualquier programa puede tomarlo en cualquier momento."},
                 .other = {"Está en el intervalo dinámico {first}–{last} (",
                           " puertos), del que el sistema reparte puertos por su cuenta, así que "
                           "cualquier programa puede tomarlo en cualquier momento."}},
            .keptFromAutomatic = "Está excluido de la asignación automática: ningún programa lo "
                                 "recibe por casualidad, y un programa que lo pida puede usarlo.",
            .freeToUse = "Cualquier programa puede usarlo.",
            .notTried = "No se pudo probar: ",
            .appliesTo = "Se aplica a: ",
            .remediesHeading = "Qué puede hacer",
            .restartNat = "Como administrador, reinicie el servicio NAT. Hyper-V, WSL y Docker "
                          "volverán a reservar sus intervalos, normalmente en otro lugar:",
            .reserveForProgram = "Para conservar el puerto para su programa, exclúyalo usted mismo "
                                 "mientras el servicio NAT está detenido:",
            .removeExclusion = "Como administrador, quite la exclusión:",
            .lowerUnprivilegedStart =
                "Como root, permita que todos los programas usen los puertos desde el {first}:",
            .keepOutOfAutomatic =
                forRowsSystem("Como administrador, sáquelo del intervalo dinámico:",
                              "Como root, exclúyalo de la asignación automática:"),
            .showHiddenOwner = "Como root, vea qué proceso lo ocupa:",
            .httpSysServes = "HTTP.sys, el servidor web integrado en Windows, atiende en el puerto "
                             "{port} estas direcciones:",
            .httpSysQueue = "{url}: cola de solicitudes {queue}, atendida por {process}",
            .httpSysQueueNoProcess =
                "{url}: cola de solicitudes {queue}, sin ningún proceso conectado",
            .httpSysReserved = "{url}: reservada para {user}",
            .httpSysAdministrator =
                "Solo un administrador puede ver qué proceso atiende cada dirección.",
            .httpSysEnd = "Si finaliza ese proceso o detiene su servicio, el puerto queda libre.",
        },
    .table =
        {
            .layoutChoice = "Vista de la lista",
            .cards = "Tarjetas",
            .table = "Tabla",
            .port = "Puerto",
            .protocol = "Protocolo",
            .localAddress = "Dirección local",
            .remoteAddress = "Dirección remota",
            .state = "Estado",
            .process = "Proceso",
            .pid = "PID",
            .user = "Usuario",
            .portName = "Nombre del puerto",
            .sent = "Enviado",
            .received = "Recibido",
            .columnsMenu = "Columnas",
            .moveLeft = "Mover a la izquierda",
            .moveRight = "Mover a la derecha",
            .resetColumns = "Restablecer columnas",
            .sortedBy = "Ordenado por {column}, {direction}",
            .thenBy = ", luego por {column}, {direction}",
            .ascending = "ascendente",
            .descending = "descendente",
            .defaultOrder = "Primero los sockets a la escucha, luego por puerto",
            .keyNumber = "clave de orden {n}",
            .headerHint = "Espacio o Intro ordena por esta columna; con Mayús, como clave "
                          "adicional; la tecla Menú muestra las columnas",
            .filter = "Filtrar",
            .loopback = "Direcciones de bucle invertido",
            .showHostNames = "Mostrar nombres de host",
            .remoteNamed = "{address} (se hace llamar {name})",
            .saveList = "Guardar lista…",
            .saveTitle = "Guardar la lista",
            .csvFiles = "CSV para hojas de cálculo",
            .jsonFiles = "JSON",
            .saved = {.one = {"Se guardó ", " fila en {file}"},
                      .other = {"Se guardaron ", " filas en {file}"}},
            .saveFailed = "No se pudo guardar la lista: {error}",
            .openInBrowser = "Abrir en el navegador",
        },
    .relays =
        {
            .placeContainer = "Contenedor {container} ({runtime})",
            .placeNamespace = "Espacio de nombres de red {namespace}",
            .placeNamespaceOfPid = "Espacio de nombres de red del PID {pid}",
            .fieldContainer = {"Contenedor", "Copiar contenedor"},
            .fieldNamespace = {"Espacio de nombres de red", "Copiar espacio de nombres de red"},
            .fieldDistribution = {"Distribución de WSL", "Copiar distribución"},
            .glanceWsl = "Reenvío para {name} ({pid}) en WSL ({distribution})",
            .glanceWslUnseen = "Reenvío para un servidor en WSL",
            .glanceContainer = "Reenvío para el contenedor {container}",
            .glanceContainerProcess = "Reenvío para {name} ({pid}) en el contenedor {container}",
            .glanceUnknown = "Reenvío; no se sabe qué hay detrás",
            .noteWsl = "{relay} solo reenvía este puerto desde WSL. Lo ocupa {name} ({pid}) en la "
                       "distribución {distribution}, en {address}.",
            .noteWslUnseen = "{relay} solo reenvía este puerto desde WSL, donde escucha en "
                             "{address} un proceso que WSL no nombra.",
            .noteWslNotAnswering = "{relay} solo reenvía este puerto desde WSL, y no se pudo "
                                   "preguntar a WSL qué lo ocupa: ",
            .noteWslNoListener = "{relay} solo reenvía este puerto desde WSL, pero ahora ninguna "
                                 "distribución en marcha escucha en el puerto {port}.",
            .noteDesktop = "{relay} solo reenvía este puerto al contenedor {container} de Docker "
                           "Desktop, a su puerto {port}.",
            .noteDesktopMissing =
                "{relay} reenvía este puerto a un contenedor de Docker Desktop. No se sabe a cuál: "
                "el motor de Docker no responde en \\\\.\\pipe\\docker_engine.",
            .noteDesktopRefused =
                "{relay} reenvía este puerto a un contenedor de Docker Desktop. No se sabe a cuál: "
                "solo los miembros del grupo docker-users pueden preguntar al motor de Docker.",
            .noteDesktopNotAnswering = "{relay} reenvía este puerto a un contenedor de Docker "
                                       "Desktop. No se pudo preguntar al motor de Docker a cuál: ",
            .noteDesktopNoListener = "{relay} solo reenvía este puerto a Docker Desktop, pero "
                                     "ningún contenedor en marcha publica el puerto {port}.",
            .noteProxy = "{relay} solo reenvía este puerto a {name} ({pid}) en el contenedor "
                         "{container}, en {address}.",
            .noteProxyUnseen = "{relay} solo reenvía este puerto al contenedor {container}, en "
                               "{address}. El proceso que hay allí no es visible para usted.",
            .noteProxyNoListener = "{relay} solo reenvía este puerto a {address}, donde no escucha "
                                   "nada que Velkin pueda ver.",
            .endBreaksRelay =
                "Finalizarlo corta el reenvío y deja en marcha el servidor que hay detrás.",
            .stopContainer = "Detener el contenedor libera el puerto:",
        },
    .closing =
        {
            .entry = "Cerrar conexión…",
            .title = "¿Cerrar esta conexión?",
            .titleNotClosed = "La conexión no se ha cerrado",
            .localLabel = "Dirección local",
            .remoteLabel = "Dirección remota",
            .processLabel = "Proceso",
            .stateLabel = "Estado",
            .keepsRunning = "La conexión se restablece de inmediato. El programa sigue en marcha y "
                            "puede volver a conectarse.",
            .closeConnection = "Cerrar conexión",
            .closed = "Se cerró la conexión {local} → {remote}",
            .stillThere =
                "El sistema dijo que cerró la conexión {local} → {remote}, pero sigue ahí.",
            .alreadyGone = "La conexión {local} → {remote} ya se había cerrado. No se cerró nada.",
            .needsNetAdmin = "Para cerrar una conexión hace falta la capacidad CAP_NET_ADMIN, que "
                             "Velkin no tiene. Como root, ciérrela con este comando:",
            .kernelWithoutDestroy =
                "El kernel de este sistema no puede cerrar conexiones: se compiló sin "
                "CONFIG_INET_DIAG_DESTROY. Finalizar el programa que tiene la conexión la cierra.",
            .needsAdministrator =
                "Velkin necesita permisos de administrador para cerrar esta conexión.",
            .ipv6 = "Windows no puede cerrar por sí mismo una conexión IPv6. Finalizar el programa "
                    "que la tiene la cierra.",
            .failed = "No se pudo cerrar la conexión: ",
        },
    .administrator =
        {
            .showOwners = "Mostrar propietarios (administrador)…",
            .ownersShown = {.one = {"Se muestra el propietario de ",
                                    " socket oculto hasta que se cierre Velkin."},
                            .other = {"Se muestran los propietarios de ",
                                      " sockets ocultos hasta que se cierre Velkin."}},
            .noOwnersFound = "El análisis como administrador no encontró propietarios para los "
                             "sockets ocultos para usted.",
            .endAsAdministrator = "Finalizar como administrador",
            .closeAsAdministrator = "Cerrar como administrador",
            .asking = "Solicitando permisos de administrador…",
            .ownersTitle = "Propietarios ocultos para usted",
            .noPolkit = "Velkin no puede pedir permisos de administrador: pkexec de polkit no está "
                        "instalado. Como root, ejecute en su lugar este comando:",
            .noAgent = "Velkin no puede pedir permisos de administrador: no hay ningún agente de "
                       "autenticación de polkit en esta sesión. Como root, ejecute en su lugar "
                       "este comando:",
            .notAuthorized = "No se concedieron los permisos de administrador. Como root, ejecute "
                             "en su lugar este comando:",
            .cancelled = "Se canceló la autenticación. No se hizo nada.",
            .helperFailed = "Falló el asistente de administrador: ",
        },
    .traffic =
        {
            .units = {"B", "KB", "MB", "GB", "TB"},
            .decimalSeparator = ",",
            .perSecond = "/s",
            .field = {"Tráfico", "Copiar tráfico"},
            .totals = "Enviado {sent} · Recibido {received}",
            .spoken = "enviado {sent}, recibido {received}",
            .atRate = "{size} a {rate}",
            .noConnections = "No hay conexiones TCP en la lista: los sockets en escucha y los UDP "
                             "no llevan cuenta de bytes.",
            .udpNote = "Los sockets UDP no se cuentan: el sistema no lleva cuenta de sus bytes.",
            .needsAdministrator =
                "Windows cuenta los bytes de cada conexión solo para un administrador y solo desde "
                "ese momento: «Reiniciar como administrador» los muestra.",
        },
};

}  // namespace velkin
