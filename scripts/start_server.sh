# Sourced by ./play, with the array server_options and the folder of the programs in $programs.

# Returns once a server listens: ours, which then ends with the shell that started it, or one that was there before.
# The server's own words say when it listens. They come through a pipe rather than a file, so that a full temporary
# folder cannot keep them from us. Once they have come, nobody reads the pipe, which the server expects.
start_server() {
    local port_is_taken=3 status=0 line output=
    exec {from_server}< <(exec "$programs/tessaryn-server" "${server_options[@]}" 2>&1)
    server=$!
    trap 'kill "$server" 2>/dev/null && wait "$server" || true' EXIT
    while IFS= read -r line <&"$from_server" || [ -n "$line" ]; do
        if [[ $line == "Listening on"* ]]; then
            echo "$line"
            exec {from_server}<&-
            return
        fi
        output+=$line$'\n'
        line=
    done
    exec {from_server}<&-
    wait "$server" || status=$?
    if [ "$status" -ne "$port_is_taken" ]; then
        printf '%s' "$output" >&2
        echo "The local server ended before it listened, with the status $status" >&2
        exit 1
    fi
    echo "Joining the server that is already running"
}
