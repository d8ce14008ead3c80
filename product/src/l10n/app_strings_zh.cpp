#include "product/src/l10n/app_strings.h"

namespace velkin {

// The simplified Chinese texts of the port list screen.
constinit const AppStrings kAppStringsZh = {
    .locale = orvane::OrvaneLocale::zh,
    .loading = forRowsSystem("正在向 Windows 询问打开的端口…", "正在读取本机打开的端口…"),
    .failedTitle = "无法读取端口列表",
    .retry = "重试",
    .noPortsTitle = "没有打开的端口",
    .noPortsSubtitle = "当前没有任何进程在监听——不寻常，但很诚实。",
    .showAll = "所有连接",
    .refresh = "刷新",
    .searchHint = "按端口、进程或 PID 搜索",
    .noMatches = "没有与搜索匹配的连接",
    .copied = "已复制",
    .live = "实时",
    .liveHint = "每秒更新列表",
    .liveUpdateFailed = "实时更新失败：",
    .copy = "复制",
    .rowActions = "行操作",
    .rowAppeared = "新增",
    .rowDeparting = "已关闭",
    .ownerNotVisible = "你无权查看此进程",
    .ownerOutsideView = "此系统视野之外的进程",
    .ownerNone = "无进程",
    .socketUser = "套接字由 {user} 打开",
    .details = "详细信息…",
    .openFileLocation = "打开文件所在的位置",
    .fileLocationNotOpened = "无法打开文件所在的位置",
    .fileLocationNotOpenedHint = "这台电脑上没有文件管理器显示该文件。请复制它的路径，自行查找。",
    .detailsTitle = "进程详细信息",
    .fieldName = {"名称", "复制名称"},
    .fieldPid = {"PID", "复制 PID"},
    .fieldPath = {"路径", "复制路径"},
    .fieldCommandLine = {"命令行", "复制命令行"},
    .fieldUser = {"用户", "复制用户"},
    .fieldSocketUser = {"套接字打开者", "复制套接字用户"},
    .fieldStarted = {"启动时间", "复制启动时间"},
    .fieldParentPid = {"父进程 PID", "复制父进程 PID"},
    .fieldDescription = {"描述", "复制描述"},
    .fieldCompany = {"公司", "复制公司"},
    .fieldServices = {"服务", "复制服务"},
    .fieldUnit = {"systemd 单元", "复制 systemd 单元"},
    .needsAdministrator = "需要管理员权限",
    .notVisibleToYou = "你无权查看",
    .outsideView = "在另一个 PID 命名空间中（例如容器中）",
    .unknownValue = "未知",
    .portsHeading = "此进程的端口",
    .copyPorts = "复制端口",
    .holdersHeading = "持有此套接字的其他进程",
    .ipv6Only = "仅 IPv6",
    .ipv6AndIpv4 = "IPv6 和 IPv4",
    .valueShortened = {.other = {"已截断：共 ", " 个字符，复制时为全部内容"}},
    .dateTimePattern = "yyyy/M/d HH:mm:ss",
    .foundLineForms = {.other = {"", " 个连接"}},
    .sharedWith = {.other = {"与另外 ", " 个进程共享"}},
    .moreItems = {.other = {"还有 ", " 个"}},
    .ending =
        {
            .entry = "结束进程…",
            .title = "结束此进程？",
            .titleMany = "结束这些进程？",
            .titleNotEnded = "进程未结束",
            .titleNotEndedMany = "这些进程未结束",
            .endProcess = "结束进程",
            .cancel = "取消",
            .waiting = "正在等待 {name} ({pid}) 结束…",
            .alsoChildren = {.other = {"同时结束它的 ", " 个子进程"}},
            .alsoHolders = "以下进程持有相同的套接字，也将一并结束",
            .keepsPort = "{name} ({pid}) 无法结束，端口将保持打开。",
            .portsHeadingMany = "这些进程的端口",
            .childPortsHeading = {.other = {"它的 ", " 个子进程的端口"}},
            .ended = "已结束 {name} ({pid})",
            .childrenLeft = {.other = {"。仍有 ", " 个子进程在运行。"}},
            .othersEnded = {.other = {"。另外还结束了 ", " 个进程"}},
            .alreadyGone = "{name} ({pid}) 已经退出，未结束任何进程。",
            .replaced = "PID {pid} 现在属于另一个程序，未结束任何进程。",
            .stillRunning = "{name} ({pid}) 仍在运行。",
            .endNow = "立即结束",
            .notAllowedUser = "{name} 以 {user} 身份运行，只有该用户或管理员可以结束它，命令如下：",
            .copyCommand = "复制命令",
            .needsAdministrator = "Velkin 需要管理员权限才能结束 {name}",
            .restartAsAdministrator = "以管理员身份重新启动",
            .failed = "无法结束 {name}：",
            .close = "关闭",
            .refusedNoProcess = "此套接字没有已知的进程，因此没有可结束的对象。",
            .refusedOwnProcess = "Velkin 不会结束自身，也不会结束运行它的程序。",
            .refusedSystemProcess = "这是系统自身的进程，Velkin 不会结束它。",
            .refusedCriticalProcess = "系统离不开此进程，因此 Velkin 不会结束它。",
            .refusedRelayedContainer =
                "此端口被转发到一个容器；结束转发进程只会中断转发。停止该容器即可释放端口。",
            .systemPortNote = "此端口属于 Windows 本身（HTTP.sys 用于 IIS 或 WinRM 等 Web "
                              "服务器，SMB，……）。停止该服务即可释放端口。",
        },
    .portCheck =
        {
            .checking = "正在检查端口 {port}…",
            .notUsed = "没有任何程序在使用端口 {port}。",
            .usedBy = "端口 {port} 正被 {name} ({pid}) 使用。",
            .usedByConnection = "这是一个连接：打开“所有连接”即可看到。",
            .usedNotVisible = "端口 {port} 正被一个你无权查看的进程使用；其套接字由 {user} 打开。",
            .usedNotVisibleNoUser = "端口 {port} 正被一个你无权查看的进程使用。",
            .usedOutsideView = "端口 {port} 正被一个进程使用，该进程运行在此系统视野之外的另一个 "
                               "PID 命名空间中（例如容器中）；其套接字由 {user} 打开。",
            .usedOutsideViewNoUser =
                "端口 {port} 正被一个进程使用，该进程运行在此系统视野之外的另一个 PID "
                "命名空间中（例如容器中）。",
            .usedWithoutProcess =
                "端口 {port} 被一个已关闭、正在等待超时的连接占用。系统会在几分钟内释放它。",
            .heldWithoutProcess =
                "端口 {port} 未被任何程序占用：由系统自身占用（内核的某项服务，例如网络文件系统或 "
                "VPN 隧道），或某个程序正在把它交给另一个程序。",
            .usedUnlisted = "端口 {port} 正在使用中，但列表尚未显示。刷新即可看到占用它的程序。",
            .usedByHttpSys = "端口 {port} 由 Windows 使用：HTTP.sys 在该端口上为下列地址提供服务。",
            .reservedRange =
                "Windows 为自己保留了端口 {first}–{last}（这是一个排除的端口范围，通常由 "
                "Hyper-V、WSL 或 Docker 预留）。",
            .reservedPort = "Windows 为自己保留了端口 {first}（这是一个排除的端口范围，通常由 "
                            "Hyper-V、WSL 或 Docker 预留）。",
            .administeredRange =
                "管理员已排除端口 {first}–{last}，Windows 不会把它们分配给任何程序。",
            .administeredPort = "管理员已排除端口 {first}，Windows 不会把它分配给任何程序。",
            .refused = "系统拒绝程序使用它，且未说明原因。",
            .needsRoot = "只有 root 才能使用它：在此系统上，低于 {first} 的端口需要 root 权限。",
            .dynamicRange =
                {.other = {"它位于动态端口范围 {first}–{last}（",
                           " 个端口）内，系统会自行从中分配端口，因此任何程序都可能随时占用它。"}},
            .keptFromAutomatic =
                "它已被排除在自动分配之外：没有程序会偶然得到它，而明确请求它的程序可以使用它。",
            .freeToUse = "任何程序都可以使用它。",
            .notTried = "无法尝试该端口：",
            .appliesTo = "适用于：",
            .remediesHeading = "你可以这样做",
            .restartNat = "以管理员身份重启 NAT 服务。之后 Hyper-V、WSL 和 Docker "
                          "会重新预留各自的范围，通常会换到别处：",
            .reserveForProgram = "若要为你的程序保留此端口，请在 NAT 服务停止期间自行排除它：",
            .removeExclusion = "以管理员身份移除该排除：",
            .lowerUnprivilegedStart = "以 root 身份允许所有程序使用从 {first} 开始的端口：",
            .keepOutOfAutomatic = forRowsSystem("以管理员身份将它移出动态端口范围：",
                                                "以 root 身份将它排除在自动分配之外："),
            .showHiddenOwner = "以 root 身份查看占用它的进程：",
            .httpSysServes =
                "Windows 内置的 Web 服务器 HTTP.sys 在端口 {port} 上为这些地址提供服务：",
            .httpSysQueue = "{url}：请求队列 {queue}，由 {process} 提供服务",
            .httpSysQueueNoProcess = "{url}：请求队列 {queue}，没有连接任何进程",
            .httpSysReserved = "{url}：为 {user} 保留",
            .httpSysAdministrator = "只有管理员才能看到每个地址由哪个进程提供服务。",
            .httpSysEnd = "结束该进程或停止其服务即可释放此端口。",
        },
    .table =
        {
            .layoutChoice = "列表布局",
            .cards = "卡片",
            .table = "表格",
            .port = "端口",
            .protocol = "协议",
            .localAddress = "本地地址",
            .remoteAddress = "远程地址",
            .state = "状态",
            .process = "进程",
            .pid = "PID",
            .user = "用户",
            .portName = "端口名称",
            .sent = "已发送",
            .received = "已接收",
            .columnsMenu = "列",
            .moveLeft = "左移",
            .moveRight = "右移",
            .resetColumns = "重置列",
            .sortedBy = "按{column}{direction}排序",
            .thenBy = "，然后按{column}{direction}",
            .ascending = "升序",
            .descending = "降序",
            .defaultOrder = "监听的套接字在前，然后按端口排序",
            .keyNumber = "第 {n} 排序键",
            .headerHint =
                "按空格键或回车键按此列排序，同时按 Shift 键则作为附加排序键；菜单键显示各列",
            .filter = "筛选",
            .loopback = "环回地址",
            .showHostNames = "显示主机名",
            .remoteNamed = "{address}（自称 {name}）",
            .saveList = "保存列表…",
            .saveTitle = "保存列表",
            .csvFiles = "适用于电子表格的 CSV",
            .jsonFiles = "JSON",
            .saved = {.other = {"已将 ", " 行保存到 {file}"}},
            .saveFailed = "无法保存列表：{error}",
            .openInBrowser = "在浏览器中打开",
        },
    .relays =
        {
            .placeContainer = "容器 {container} ({runtime})",
            .placeNamespace = "网络命名空间 {namespace}",
            .placeNamespaceOfPid = "PID {pid} 的网络命名空间",
            .fieldContainer = {"容器", "复制容器"},
            .fieldNamespace = {"网络命名空间", "复制网络命名空间"},
            .fieldDistribution = {"WSL 发行版", "复制发行版"},
            .glanceWsl = "转发给 WSL ({distribution}) 中的 {name} ({pid})",
            .glanceWslUnseen = "转发给 WSL 中的服务器",
            .glanceContainer = "转发给容器 {container}",
            .glanceContainerProcess = "转发给容器 {container} 中的 {name} ({pid})",
            .glanceUnknown = "转发程序；其后是什么不得而知",
            .noteWsl = "{relay} 只是从 WSL 转发此端口。占用它的是发行版 {distribution} 中的 {name} "
                       "({pid})，地址为 {address}。",
            .noteWslUnseen = "{relay} 只是从 WSL 转发此端口；在 WSL 中，一个 WSL "
                             "未给出名称的进程正在 {address} 上监听。",
            .noteWslNotAnswering =
                "{relay} 只是从 WSL 转发此端口，但无法向 WSL 询问是什么占用了它：",
            .noteWslNoListener =
                "{relay} 只是从 WSL 转发此端口，但目前没有正在运行的发行版在端口 {port} 上监听。",
            .noteDesktop =
                "{relay} 只是将此端口转发到 Docker Desktop 的容器 {container} 的端口 {port}。",
            .noteDesktopMissing =
                "{relay} 将此端口转发到 Docker Desktop 的某个容器。具体是哪个不得而知：Docker "
                "引擎在 \\\\.\\pipe\\docker_engine 上没有应答。",
            .noteDesktopRefused =
                "{relay} 将此端口转发到 Docker Desktop 的某个容器。具体是哪个不得而知：只有 "
                "docker-users 组的成员才能询问 Docker 引擎。",
            .noteDesktopNotAnswering =
                "{relay} 将此端口转发到 Docker Desktop 的某个容器。无法向 Docker 引擎询问是哪个：",
            .noteDesktopNoListener =
                "{relay} 只是将此端口转发到 Docker Desktop，但没有正在运行的容器发布端口 {port}。",
            .noteProxy = "{relay} 只是将此端口转发给容器 {container} 中的 {name} ({pid})，地址为 "
                         "{address}。",
            .noteProxyUnseen = "{relay} 只是将此端口转发到容器 {container}，地址为 "
                               "{address}。那里的进程你无权查看。",
            .noteProxyNoListener =
                "{relay} 只是将此端口转发到 {address}，而那里没有 Velkin 能看到的监听者。",
            .endBreaksRelay = "结束它会中断转发，而其后的服务器仍会继续运行。",
            .stopContainer = "停止该容器即可释放端口：",
        },
    .closing =
        {
            .entry = "关闭连接…",
            .title = "关闭此连接？",
            .titleNotClosed = "连接未关闭",
            .localLabel = "本地地址",
            .remoteLabel = "远程地址",
            .processLabel = "进程",
            .stateLabel = "状态",
            .keepsRunning = "连接会立即被重置。程序会继续运行，并可能再次连接。",
            .closeConnection = "关闭连接",
            .closed = "已关闭连接 {local} → {remote}",
            .stillThere = "系统称已关闭连接 {local} → {remote}，但它仍然存在。",
            .alreadyGone = "连接 {local} → {remote} 已经关闭。未关闭任何连接。",
            .needsNetAdmin = "关闭连接需要 CAP_NET_ADMIN 能力，而 Velkin 没有该能力。请以 root "
                             "身份用此命令关闭它：",
            .kernelWithoutDestroy = "此系统的内核无法关闭连接：它在编译时未启用 "
                                    "CONFIG_INET_DIAG_DESTROY。结束持有该连接的程序即可关闭它。",
            .needsAdministrator = "Velkin 需要管理员权限才能关闭此连接。",
            .ipv6 = "Windows 无法自行关闭 IPv6 连接。结束持有该连接的程序即可关闭它。",
            .failed = "无法关闭连接：",
        },
    .administrator =
        {
            .showOwners = "显示所有者（管理员）…",
            .ownersShown = {.other = {"在 Velkin 关闭前，显示 ", " 个隐藏套接字的所有者。"}},
            .noOwnersFound = "以管理员身份扫描未找到对你隐藏的套接字的所有者。",
            .endAsAdministrator = "以管理员身份结束",
            .closeAsAdministrator = "以管理员身份关闭",
            .asking = "正在请求管理员权限…",
            .ownersTitle = "对你隐藏的所有者",
            .noPolkit = "Velkin 无法请求管理员权限：未安装 polkit 的 pkexec。请改为以 root "
                        "身份运行此命令：",
            .noAgent = "Velkin 无法请求管理员权限：此会话中没有运行 polkit 身份验证代理。请改为以 "
                       "root 身份运行此命令：",
            .notAuthorized = "未获得管理员权限。请改为以 root 身份运行此命令：",
            .cancelled = "身份验证已取消。未执行任何操作。",
            .helperFailed = "管理员助手失败：",
        },
    .traffic =
        {
            .units = {"B", "KB", "MB", "GB", "TB"},
            .decimalSeparator = ".",
            .perSecond = "/秒",
            .field = {"流量", "复制流量"},
            .totals = "已发送 {sent} · 已接收 {received}",
            .spoken = "已发送 {sent}，已接收 {received}",
            .atRate = "{size}，速率 {rate}",
            .noConnections = "列表中没有 TCP 连接：监听套接字和 UDP 套接字不统计字节数。",
            .udpNote = "UDP 套接字不计入：系统不为它们统计字节数。",
            .needsAdministrator = "Windows "
                                  "仅为管理员统计每个连接的字节数，并且只从那时开始统计：“以管理员"
                                  "身份重新启动”即可显示。",
        },
};

}  // namespace velkin
