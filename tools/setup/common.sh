# Shared by ./play and ./test, which run it from the project's root.

# The tools that Debian installs come before any of the same name elsewhere on the path.
PATH=/usr/bin:$PATH

# Prints the packages in the named sections of packages.txt.
listed_packages() {
  awk -v wanted=" $* " '
    /^\[/ { chosen = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
    chosen && NF && !/^#/ { print $1 }' packages.txt
}

is_debian_12() {
  grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

# Installs whatever the named sections list and the system lacks.
install_packages() {
  local listed missing as_root=()
  listed=$(listed_packages "$@")
  if ! is_debian_12; then
    echo "This is not Debian 12, so nothing is installed. The build needs the equivalents of:" $listed >&2
    return
  fi
  missing=$(comm -23 <(sort -u <<<"$listed") \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u))
  [[ -n $missing ]] || return 0

  echo "Installing" $missing
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}
