# Turns the --help of one vexocert command, as Qt's command-line parser lays it out, into man
# page markup: the usage line becomes a subsection, the description its text, and every option
# and argument a tagged paragraph. -h/--help is left out; the page says once that all take it.

function escaped(text) {
    gsub(/\\/, "\\e", text)
    gsub(/-/, "\\-", text)
    if (text ~ /^[.']/)
        text = "\\&" text
    return text
}

# "-o, --out <FILE>" -> bold option names, the value in italics.
function optionNames(names,    parts, count, i, name, value, out) {
    count = split(names, parts, ", ")
    out = ""
    for (i = 1; i <= count; ++i) {
        name = parts[i]
        value = ""
        if (match(name, / <[^>]*>$/)) {
            value = substr(name, RSTART + 2, RLENGTH - 3)
            name = substr(name, 1, RSTART - 1)
        }
        out = out (i > 1 ? ", " : "") "\\fB" escaped(name) "\\fR" (value == "" ? "" : " \\fI" escaped(value) "\\fR")
    }
    return out
}

NR == 1 {
    sub(/^Usage: /, "")
    print ".SS \"" escaped($0) "\""
    next
}
/^Options:$/ { section = "options"; next }
/^Arguments:$/ { section = "arguments"; next }
/^$/ { if (section == "") print ".PP"; next }
section == "" { print escaped($0); next }
/^  [^ ]/ {
    entry = substr($0, 3)
    text = ""
    if (match(entry, /  +/)) {
        text = substr(entry, RSTART + RLENGTH)
        entry = substr(entry, 1, RSTART - 1)
    }
    skipping = (entry == "-h, --help")
    if (skipping)
        next
    print ".TP"
    print (section == "options" ? optionNames(entry) : "\\fI" escaped(entry) "\\fR")
    if (text != "")
        print escaped(text)
    next
}
/^   / {
    if (!skipping) {
        sub(/^ +/, "")
        print escaped($0)
    }
}
