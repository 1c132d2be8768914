# SPDX-License-Identifier: MIT
# bash completion for quellmir-cli: commands, options, option values, and the
# folder's map files where a command takes maps.

_quellmir_cli_maps()
{
    local folder=$1 cur=$2
    local IFS=$'\n'
    COMPREPLY+=($(cd -- "${folder:-.}" 2>/dev/null && compgen -f -X '!*.[mM][pP][rRsS]' -- "$cur"))
}

_quellmir_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="list show enable disable save apply check view import help"
    local filters="--name --terrain --size --status"
    local folder="" command="" next i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            -C)
                # Each -C after the first is taken from the one before, as
                # git takes them; a folder given as ~/maps reaches us unexpanded.
                next=${words[i + 1]/#\~/$HOME}
                ((i++))
                if [[ -z $next ]]; then
                    :
                elif [[ $next == /* || -z $folder ]]; then
                    folder=$next
                else
                    folder=$folder/$next
                fi
                ;;
            -*) ;;
            *) command=${words[i]}; break ;;
        esac
    done

    case $prev in
        -C) _filedir -d; return ;;
        --format)
            local formats="text tsv json jsonl"
            [ "$command" = list ] && formats+=" names"
            COMPREPLY=($(compgen -W "$formats" -- "$cur"))
            return
            ;;
        --status) COMPREPLY=($(compgen -W "enabled disabled" -- "$cur")); return ;;
        --name) return ;;
        --terrain | --size)
            local values="temperate snow interior"
            [ "$prev" = --size ] && values="small medium-tall medium-wide large huge"
            # Comma-separated: complete the part after the last comma.
            local done_part="" part=$cur
            if [[ $cur == *,* ]]; then
                done_part=${cur%,*},
                part=${cur##*,}
            fi
            COMPREPLY=($(compgen -P "$done_part" -W "$values" -- "$part"))
            compopt -o nospace
            return
            ;;
    esac

    if [ -z "$command" ]; then
        COMPREPLY=($(compgen -W "$commands -C --help --version -V" -- "$cur"))
        return
    fi
    case $command in
        list) COMPREPLY=($(compgen -W "$filters --format --null -0 --help" -- "$cur")) ;;
        show | view)
            if [[ $cur == -* ]]; then
                local options="--help"
                [ "$command" = show ] && options+=" --format"
                COMPREPLY=($(compgen -W "$options" -- "$cur"))
            else
                _quellmir_cli_maps "$folder" "$cur"
            fi
            ;;
        enable | disable)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--all --dry-run $filters --help" -- "$cur"))
            else
                _quellmir_cli_maps "$folder" "$cur"
            fi
            ;;
        save) [[ $cur == -* ]] && COMPREPLY=($(compgen -W "--help" -- "$cur")) || _filedir ;;
        apply) [[ $cur == -* ]] && COMPREPLY=($(compgen -W "--dry-run --help" -- "$cur")) || _filedir ;;
        check) COMPREPLY=($(compgen -W "--help" -- "$cur")) ;;
        import)
            [[ $cur == -* ]] && COMPREPLY=($(compgen -W "--dry-run --keep-both --enabled --disabled --help" -- "$cur")) || _filedir
            ;;
        help) COMPREPLY=($(compgen -W "$commands" -- "$cur")) ;;
    esac
}
complete -F _quellmir_cli quellmir-cli
