# SPDX-License-Identifier: MIT
# bash completion for quellmir-cli: commands, options, option values, and the
# folder's map files where a command takes maps.

# The name a word as typed so far stands for, as the shell would read it
# (with\ s, "with s, 'with s): quotes and backslashes taken away, and
# nothing expanded, on standard output.
_quellmir_cli_dequote()
{
    local typed=$1 name="" quote="" c i
    for ((i = 0; i < ${#typed}; i++)); do
        c=${typed:i:1}
        if [ "$quote" = "'" ]; then
            [ "$c" = "'" ] && quote="" || name+=$c
        elif [ "$quote" = '"' ]; then
            if [ "$c" = '"' ]; then
                quote=""
            elif [ "$c" = '\' ] && [[ ${typed:i+1:1} == [\"\\\$\`] ]]; then
                name+=${typed:i+1:1}
                ((i++))
            else
                name+=$c
            fi
        elif [ "$c" = "'" ] || [ "$c" = '"' ]; then
            quote=$c
        elif [ "$c" = '\' ]; then
            name+=${typed:i+1:1}
            ((i++))
        else
            name+=$c
        fi
    done
    printf %s "$name"
}

_quellmir_cli_maps()
{
    local folder=$1 name
    name=$(_quellmir_cli_dequote "$2")
    local IFS=$'\n'
    local -a maps
    # A quoted prefix in a pattern matches itself only.
    maps=($(cd -- "${folder:-.}" 2>/dev/null || exit
        for file in "$name"*; do
            [[ -f $file && $file == *.[mM][pP][rRsS] ]] && printf '%s\n' "$file"
        done))
    if ((${#maps[@]})); then
        # Readline quotes them as it quotes file names, so "with space.mps"
        # stays one word.
        compopt -o filenames
        COMPREPLY+=("${maps[@]}")
    fi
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
        apply) [[ $cur == -* ]] && COMPREPLY=($(compgen -W "--dry-run --skip-missing --help" -- "$cur")) || _filedir ;;
        check) COMPREPLY=($(compgen -W "--help" -- "$cur")) ;;
        import)
            [[ $cur == -* ]] && COMPREPLY=($(compgen -W "--dry-run --keep-both --enabled --disabled --help" -- "$cur")) || _filedir
            ;;
        help) COMPREPLY=($(compgen -W "$commands" -- "$cur")) ;;
    esac
}
complete -F _quellmir_cli quellmir-cli
