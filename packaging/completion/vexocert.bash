# bash completion for vexocert                                     -*- shell-script -*-
# Commands and options are read from the program's own --help, so new ones complete as well;
# certificate ids come from the store the command line names (--documents) through
# `vexocert list`.

_vexocert_commands()
{
    "$1" --help 2>/dev/null |
        awk '/^Commands:$/ { listing = 1; next } /^$/ { listing = 0 } listing && /^  [^ ]/ { print $1 }'
}

# The ids of the store, each on a line.
_vexocert_ids()
{
    local i documents=()
    for ((i = 1; i < ${#words[@]}; i++)); do
        case ${words[i]} in
            --documents) documents=(--documents "${words[i + 1]/#\~/$HOME}") ;;
            --documents=*) documents=("--documents=${words[i]#--documents=}") ;;
        esac
    done
    "$1" "${documents[@]}" list 2>/dev/null | cut -f1
}

_vexocert()
{
    local cur prev words cword split
    _init_completion -s || return

    # The command is the first word that is neither an option nor the value of --documents.
    local i command=
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --documents) ((i++)) ;;
            -*) ;;
            *)
                command=${words[i]}
                break
                ;;
        esac
    done

    case $prev in
        --documents)
            _filedir -d
            return
            ;;
        --data)
            _filedir json
            return
            ;;
        --file)
            _filedir
            return
            ;;
        -o | --out)
            case $command in
                export) _filedir pcontent ;;
                export-csv | template) _filedir csv ;;
                qr) _filedir png ;;
                pdf) _filedir pdf ;;
                *) _filedir ;;
            esac
            return
            ;;
        --host | --port | --username | --name | --description | --tags | --size | --search)
            return
            ;;
    esac

    # Options that take one of a few words.
    local values=
    case $prev in
        --sort) values='created name date recipient certificate-id' ;;
        --mode) values='hash register verify' ;;
        --lang | --language) values='en tr ar' ;;
        --paper) values='a4 letter' ;;
        --theme) values='system light dark' ;;
    esac
    if [[ -n $values ]]; then
        COMPREPLY=($(compgen -W "$values" -- "$cur"))
        return
    fi
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '$(_parse_help "$1" "$command --help")' -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi

    case $command in
        "") COMPREPLY=($(compgen -W '$(_vexocert_commands "$1")' -- "$cur")) ;;
        show | verify | export | delete | qr | pdf | export-csv)
            COMPREPLY=($(compgen -W '$(_vexocert_ids "$1")' -- "$cur"))
            ;;
        import | verify-archive) _filedir pcontent ;;
        batch) _filedir csv ;;
        hash) _filedir json ;;
    esac
} &&
    complete -F _vexocert vexocert

# ex: filetype=sh
