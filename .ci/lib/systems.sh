# shellcheck shell=bash
# Sourced: .ci/systems read.
#   systems_rows FILE   one line a system: NAME RELEASE ARCH RUNNER TAKES
#                       GIVES STAGES..., TAKES and GIVES comma-joined (a
#                       dash: none); fails, naming the line, on a field it
#                       does not know, a field given twice, a system
#                       without one it needs, or a runner it does not know
systems_rows() {
    awk -v file="$1" '
        function fail(message) { printf "%s:%d: %s\n", file, FNR, message > "/dev/stderr"; failed = 1; exit 1 }
        function flush(   field, i, n, parts, list) {
            if (!in_paragraph) return
            split("Name Release Architecture Runner Stages", needed, " ")
            for (i = 1; i <= 5; i++)
                if (!(needed[i] in value)) fail("the system that starts on line " start " has no " needed[i] ":")
            if (value["Runner"] != "bwrap" && value["Runner"] != "nspawn")
                fail("the system " value["Name"] " has the runner \"" value["Runner"] "\": bwrap or nspawn")
            if (value["Name"] in names) fail("a second system named " value["Name"])
            names[value["Name"]] = 1
            for (field in lists) {
                list = ""
                n = split(value[field], parts, /[ ,]+/)
                for (i = 1; i <= n; i++) if (parts[i] != "") list = list (list == "" ? "" : ",") parts[i]
                joined[field] = list == "" ? "-" : list
            }
            print value["Name"], value["Release"], value["Architecture"], value["Runner"],
                  joined["Takes"], joined["Gives"], value["Stages"]
            delete value
            in_paragraph = 0
            last = ""
        }
        BEGIN {
            split("Name Release Architecture Runner Takes Gives Stages", known, " ")
            for (i in known) fields[known[i]] = 1
            lists["Takes"] = 1; lists["Gives"] = 1
        }
        /^#/ { next }
        /^[ \t]*$/ { flush(); next }
        /^[ \t]/ {
            if (last == "") fail("a continuation line outside a field")
            line = $0; sub(/^[ \t]+/, "", line)
            value[last] = value[last] " " line
            next
        }
        {
            if (!match($0, /^[A-Za-z-]+:/)) fail("not a field: " $0)
            field = substr($0, 1, RLENGTH - 1)
            if (!(field in fields)) fail("an unknown field " field ": (Name, Release, Architecture, Runner, Takes, Gives, Stages)")
            if (field in value) fail("the field " field ": twice")
            if (!in_paragraph) { in_paragraph = 1; start = FNR }
            rest = substr($0, RLENGTH + 1); sub(/^[ \t]+/, "", rest); sub(/[ \t]+$/, "", rest)
            value[field] = rest
            last = field
        }
        END { if (!failed) flush() }
    ' "$1"
}
